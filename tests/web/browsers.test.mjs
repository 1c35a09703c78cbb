// The package in real browsers, headless Chromium and headless Firefox: each loads, from a server of
// this test's own on 127.0.0.1, a page that imports the ES module, judges every reference case and
// posts its result back; a page that does the same with the portable entry and adds the digests of
// the identity calls; a page served under a strict Content-Security-Policy (script-src 'self', no
// 'wasm-unsafe-eval') that uses the ES module and the classic script; and the live camera page of
// docs/, in a frame of a page that moves one of its controls and posts the nine numbers the page
// shows beside the package's own for the same arguments. Each browser runs in a process group of
// its own (a launcher may be a shell script that does not exec), ended with its test.
//   QUORVANE_CHROMIUM=path (else chromium-headless-shell or chromium on PATH), QUORVANE_FIREFOX=path
//   (else firefox-esr or firefox), and the variables package.test.mjs reads; QUORVANE_DOCS=the docs
//   folder.
import { spawn } from "node:child_process";
import assert from "node:assert/strict";
import { accessSync, constants, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const packageDir = path.dirname(createRequire(import.meta.url).resolve("quorvane-extension/package.json"));
const types = { ".html": "text/html", ".mjs": "text/javascript", ".js": "text/javascript", ".txt": "text/plain" };

const testPage = `<!doctype html><meta charset="utf-8"><title>reference cases</title>
<script type="module">
const post = (result) => fetch("/result", { method: "POST", body: JSON.stringify(result) });
try {
  const q = await import("/package/quorvane_extension.mjs");
  const { judge, parseCases } = await import("/reference.mjs");
  const cases = parseCases(await (await fetch("/cases")).text());
  await post({ ...judge(q, cases), userAgent: navigator.userAgent });
} catch (error) {
  await post({ error: String(error && error.stack || error) });
}
</script>`;

// The portable entry's page: the reference cases, and the digests of the identity calls.
const portablePage = `<!doctype html><meta charset="utf-8"><title>portable entry</title>
<script type="module">
const post = (result) => fetch("/result", { method: "POST", body: JSON.stringify(result) });
try {
  const q = await import("/package/quorvane_extension_portable.mjs");
  const { judge, parseCases } = await import("/reference.mjs");
  const { identityDigests } = await import("/identity.mjs");
  const cases = parseCases(await (await fetch("/cases")).text());
  // (A second instance of the module, by another URL: each starts from a fresh camera.)
  const fresh = await import("/package/quorvane_extension_portable.mjs?identity");
  await post({ ...judge(q, cases), identity: identityDigests(fresh, cases), userAgent: navigator.userAgent });
} catch (error) {
  await post({ error: String(error && error.stack || error) });
}
</script>`;

// The page under a strict policy: scripts from this origin only, and no eval of any kind, which
// also forbids compiling WebAssembly. Its script is a file (an inline one would be refused too).
const strictPage = `<!doctype html><meta charset="utf-8"><title>strict policy</title>
<script src="/package/quorvane_extension.js"></script>
<script type="module" src="/strict.mjs"></script>`;
const strictScript = `
const post = (result) => fetch("/result", { method: "POST", body: JSON.stringify(result) });
try {
  const q = await import("/package/quorvane_extension.mjs");
  let compiles = true;
  try { new WebAssembly.Module(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0])); } catch { compiles = false; }
  q.quorvane_camera_set(30, 20, 0, 100, 200, 50, 10, 1);
  globalThis.quorvane_camera_set(30, 20, 0, 100, 200, 50, 10, 0);
  await post({ compiles, module: [q.quorvane_camera_from_x(), q.quorvane_lengthdir_z(30, 20, 10)],
    classic: [globalThis.quorvane_camera_to_x(), globalThis.quorvane_lengthdir_z(30, 20, 10)] });
} catch (error) {
  await post({ error: String(error && error.stack || error) });
}`;

// The live page in a frame: once it has drawn, the direction control moves to 45 as a user moves
// it, and the page posts the nine numbers the live page shows, the package's own after the same
// placement, and what the view of the placed camera drew.
const livePage = `<!doctype html><meta charset="utf-8"><title>live page</title>
<iframe id="live" src="/docs/live_camera.html" width="900" height="900"></iframe>
<script type="module">
const post = (result) => fetch("/result", { method: "POST", body: JSON.stringify(result) });
const frame = document.getElementById("live");
frame.addEventListener("load", async () => {
  try {
    const page = frame.contentDocument;
    const direction = page.getElementById("direction");
    direction.value = "45";
    direction.dispatchEvent(new Event("input", { bubbles: true }));
    const fields = ["from_x", "from_y", "from_z", "to_x", "to_y", "to_z", "up_x", "up_y", "up_z"];
    const shown = fields.map((f) => page.getElementById(f).textContent);
    const q = await import("/package/quorvane_extension.mjs");
    q.quorvane_camera_set(45, 20, 0, 100, 200, 50, 10, 1);
    const own = fields.map((f) => String(q["quorvane_camera_" + f]()));
    const view = page.getElementById("camera_view");
    // How far the ground's highest point on the screen lies below the horizon, in pixels, and how
    // far the record's columns move when the digits change.
    const ground = [...view.querySelectorAll("line.ground")];
    const horizon = page.getElementById("view_horizon");
    const groundTop = Math.min(...ground.map((l) => Math.min(Number(l.getAttribute("y1")), Number(l.getAttribute("y2")))));
    const gap = horizon ? groundTop - (Number(horizon.getAttribute("y1")) + Number(horizon.getAttribute("y2"))) / 2 : NaN;
    const columns = () => fields.slice(0, 3).map((f) => page.getElementById(f).getBoundingClientRect().left);
    const before = columns();
    page.getElementById("from_x").textContent = "1";
    const moved = Math.max(...columns().map((x, i) => Math.abs(x - before[i])));
    const drawn = { target: Boolean(page.getElementById("view_target")), horizon: Boolean(horizon) };
    // The points' labels clear of every sight line and of its arrowhead (13 pixels back from the
    // target, 6 to each side), where a line is vertical: from above at a direction of 90, from the
    // side at a pitch of 90; and no sight line, nor arrowhead, at a distance of 0.
    const set = (id, v) => {
      const control = page.getElementById(id);
      control.value = String(v);
      control.dispatchEvent(new Event("input", { bubbles: true }));
    };
    const views = page.getElementById("views");
    const clashes = [];
    const clash = (what) => {
      for (const line of views.querySelectorAll("line.sight")) {
        const [x1, y1, x2, y2] = ["x1", "y1", "x2", "y2"].map((a) => Number(line.getAttribute(a)));
        const headed = line.hasAttribute("marker-end");
        for (const label of views.querySelectorAll("text.point_label")) {
          const b = label.getBBox();
          for (let k = 0; k <= 400; ++k) {
            const x = x1 + ((x2 - x1) * k) / 400, y = y1 + ((y2 - y1) * k) / 400;
            const r = headed && Math.hypot(x - x2, y - y2) <= 13 ? 6 : 1;
            if (x > b.x - r && x < b.x + b.width + r && y > b.y - r && y < b.y + b.height + r) {
              clashes.push(what + ": the " + label.textContent + " label at (" + b.x.toFixed(1) + ", " + b.y.toFixed(1) + ")");
              break;
            }
          }
        }
      }
    };
    set("direction", 90), set("pitch", 20), set("distance", 10), clash("direction 90");
    set("direction", 30), set("pitch", 90), clash("pitch 90");
    set("distance", 0);
    const linesAtZero = views.querySelectorAll("line.sight").length;
    // Over a sweep of the controls, short sight lines most (the distances below 4): how many
    // drawings put a label on a sight line or under its arrowhead, and how many put two labels
    // over each other.
    const sweep = { drawings: 0, onLine: 0, overlapping: 0, first: [] };
    const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    const started = performance.now();
    for (let direction = -360; direction <= 360; direction += 30) {
      for (let pitch = -360; pitch <= 720; pitch += 60) {
        for (const distance of [-10, -3, -1.5, -0.5, 0.5, 1.5, 3, 10]) {
          // (all three controls set, then one drawing)
          page.getElementById("direction").value = String(direction);
          page.getElementById("pitch").value = String(pitch);
          set("distance", distance);
          const where = "direction " + direction + ", pitch " + pitch + ", distance " + distance;
          const before = clashes.length;
          clash(where);
          const on = clashes.length > before;
          clashes.length = before;
          const boxes = [...views.querySelectorAll("text.point_label")].map((l) => l.getBBox());
          const over = boxes.some((b, i) => boxes.slice(i + 1).some((c) => overlap(b, c)));
          sweep.drawings += 1, sweep.onLine += on, sweep.overlapping += over;
          if ((on || over) && sweep.first.length < 5) sweep.first.push(where + (on ? ": on a line" : ": labels overlap"));
        }
      }
    }
    sweep.ms = performance.now() - started;
    await post({ shown, own, gridLines: ground.length, gap, moved, clashes, linesAtZero, sweep, ...drawn });
  } catch (error) {
    await post({ error: String(error && error.stack || error) });
  }
});
</script>`;

// What the server serves: the test pages, the package, the judging and identity modules, the
// cases and the portable build for Linux's digests, the live page at the path it has in the
// repository, and the package where that page looks for it.
function file(url) {
  url = url.split("?")[0];
  if (url === "/") return { body: testPage, type: types[".html"] };
  if (url === "/portable") return { body: portablePage, type: types[".html"] };
  if (url === "/strict") return { body: strictPage, type: types[".html"], policy: "script-src 'self'" };
  if (url === "/strict.mjs") return { body: strictScript, type: types[".mjs"] };
  if (url === "/live") return { body: livePage, type: types[".html"] };
  const routes = [
    ["/package/", packageDir],
    ["/build/wasm/package/", packageDir],
    ["/docs/", process.env.QUORVANE_DOCS],
  ];
  let name = null;
  if (url === "/reference.mjs") name = path.join(here, "reference.mjs");
  else if (url === "/identity.mjs") name = path.join(here, "identity.mjs");
  else if (url === "/digest") name = process.env.QUORVANE_IDENTITY_DIGEST;
  else if (url === "/cases") name = process.env.QUORVANE_REFERENCE_CASES;
  for (const [prefix, dir] of routes) {
    const rest = url.startsWith(prefix) ? url.slice(prefix.length) : null;
    if (rest !== null && /^[\w.-]+$/.test(rest)) name = path.join(dir, rest);
  }
  if (!name) return null;
  try {
    return { body: readFileSync(name), type: types[path.extname(name)] || "application/octet-stream" };
  } catch {
    return null;
  }
}

let server, origin, posted;
const results = [];
before(async () => {
  server = createServer((request, response) => {
    if (request.method === "POST" && request.url === "/result") {
      let body = "";
      request.on("data", (chunk) => (body += chunk));
      request.on("end", () => {
        response.end();
        posted(JSON.parse(body));
      });
      return;
    }
    const found = file(request.url);
    const headers = { "content-type": found ? found.type : "text/plain" };
    if (found && found.policy) headers["content-security-policy"] = found.policy;
    response.writeHead(found ? 200 : 404, headers);
    response.end(found ? found.body : "not found");
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(() => server.close());

// The first of names on PATH that can run, or the path in variable.
function program(variable, names) {
  if (process.env[variable]) return process.env[variable];
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of names) {
      try {
        accessSync(path.join(dir, name), constants.X_OK);
        return path.join(dir, name);
      } catch {}
    }
  }
  throw new Error(`none of ${names.join(", ")} on PATH; set ${variable}`);
}

// Each browser: its program, and its arguments for a url with a new profile in profile.
const browsers = {
  Chromium: {
    program: () => program("QUORVANE_CHROMIUM", ["chromium-headless-shell", "chromium"]),
    // (Chromium will not start as root with its sandbox; users are not root, and keep it.)
    args: (profile, url) => [...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--headless", "--disable-gpu",
      "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--disable-quic", `--user-data-dir=${profile}`, url],
  },
  Firefox: {
    program: () => program("QUORVANE_FIREFOX", ["firefox-esr", "firefox"]),
    args: (profile, url) => ["--headless", "--no-remote", "--profile", profile, url],
  },
};

// Prefs for a Firefox profile that reaches nothing but the test's own server.
const firefoxPrefs = `user_pref("app.update.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("extensions.update.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
`;

// Opens url in the browser, in a process group of its own and a new profile, until the page posts
// its result; returns it. The whole group ends then.
async function browse(name, url) {
  const profile = mkdtempSync(path.join(tmpdir(), `quorvane-${name.toLowerCase()}-`));
  if (name === "Firefox") writeFileSync(path.join(profile, "user.js"), firefoxPrefs);
  const browser = spawn(browsers[name].program(), browsers[name].args(profile, url),
    { detached: true, stdio: ["ignore", "ignore", "pipe"], env: { ...process.env, MOZ_CRASHREPORTER_DISABLE: "1" } });
  let errors = "";
  browser.stderr.on("data", (chunk) => (errors += chunk));
  const ended = new Promise((resolve) => browser.on("exit", resolve));
  const timeout = new Promise((_, reject) =>
    setTimeout(() => reject(new Error(`${name}, ${url}: no answer in 90 s\n${errors.slice(-2000)}`)), 90000).unref());
  try {
    return await Promise.race([new Promise((resolve) => (posted = resolve)), timeout]);
  } finally {
    try {
      process.kill(-browser.pid, "SIGKILL");
    } catch {}
    await ended;
    rmSync(profile, { recursive: true, force: true });
  }
}

for (const name of Object.keys(browsers)) {
  test(`in ${name}, every reference case is within a few ulps of the correctly rounded reference`, async (t) => {
    const result = await browse(name, `${origin}/`);
    assert.equal(result.error, undefined, result.error);
    t.diagnostic(result.userAgent);
    for (const kind of ["directions", "cameras"]) {
      const r = result[kind];
      t.diagnostic(`${name}, ${kind}: ${r.values} values, ${r.identicalPercent.toFixed(4)}% bit-identical, ` +
        `worst ${r.worst} ulps${r.worst ? `: ${r.worstCase}` : ""}`);
      assert.ok(r.worst <= Number(process.env.QUORVANE_REFERENCE_MAX_ULPS), `${kind}: ${r.worstCase}`);
    }
    assert.ok(result.placementsReturnOne, "every placement returns 1");
    assert.ok(result.directions.identicalPercent >= Number(process.env.QUORVANE_REFERENCE_MIN_IDENTICAL_DIRECTIONS));
    assert.ok(result.cameras.identicalPercent >= Number(process.env.QUORVANE_REFERENCE_MIN_IDENTICAL_CAMERAS));
  });

  test(`in ${name}, the portable entry gives the values of the portable build for Linux`, async (t) => {
    const result = await browse(name, `${origin}/portable`);
    assert.equal(result.error, undefined, result.error);
    for (const kind of ["directions", "cameras"]) {
      const r = result[kind];
      t.diagnostic(`${name}, portable, ${kind}: ${r.values} values, ${r.identicalPercent.toFixed(4)}% bit-identical, ` +
        `worst ${r.worst} ulps`);
      assert.ok(r.worst <= Number(process.env.QUORVANE_REFERENCE_MAX_ULPS), `${kind}: ${r.worstCase}`);
    }
    assert.ok(result.directions.identicalPercent >= Number(process.env.QUORVANE_PORTABLE_MIN_IDENTICAL_DIRECTIONS));
    assert.ok(result.cameras.identicalPercent >= Number(process.env.QUORVANE_PORTABLE_MIN_IDENTICAL_CAMERAS));
    const expected = readFileSync(process.env.QUORVANE_IDENTITY_DIGEST, "utf8").split("\n").filter(Boolean);
    const { blocks } = result.identity;
    assert.equal(blocks.length, expected.length, "blocks of values");
    const differing = blocks.filter((b, i) => b !== expected[i]).length;
    assert.equal(differing, 0, `${differing} of ${blocks.length} blocks differ, the first ${blocks.findIndex((b, i) => b !== expected[i])}`);
  });

  test(`in ${name}, the ES module and the classic script work under script-src 'self', where WebAssembly cannot compile`, async () => {
    const result = await browse(name, `${origin}/strict`);
    assert.equal(result.error, undefined, result.error);
    assert.equal(result.compiles, false, "the policy lets WebAssembly compile: the test proves nothing");
    assert.deepEqual(result.module, [108.13797681349374, 3.420201433256687]);
    assert.deepEqual(result.classic, [91.86202318650626, 3.420201433256687]);
  });

  test(`in ${name}, the live page shows the package's numbers after a control moves, and the camera's view`, async () => {
    const result = await browse(name, `${origin}/live`);
    assert.equal(result.error, undefined, result.error);
    assert.deepEqual(result.shown, result.own);
    assert.notDeepEqual(result.shown.slice(0, 3), ["108.13797681349374", "195.30153689607044", "46.579798566743314"],
      "the control moved nothing");
    assert.ok(result.gridLines > 100 && result.target && result.horizon, JSON.stringify(result));
    assert.ok(Math.abs(result.gap) < 2, `the ground grid stops ${result.gap} pixels short of the horizon`);
    assert.deepEqual(result.clashes, [], "labels on a sight line or under its arrowhead");
    assert.equal(result.linesAtZero, 0, "sight lines (and their arrowheads) drawn at a distance of 0");
    assert.ok(result.sweep.drawings >= 3800, JSON.stringify(result.sweep));
    console.log(JSON.stringify(result.sweep));
    assert.deepEqual([result.sweep.onLine, result.sweep.overlapping], [0, 0],
      `of ${result.sweep.drawings} drawings, labels on a line in ${result.sweep.onLine} and over each other in ` +
      `${result.sweep.overlapping}: ${result.sweep.first.join("; ")}`);
    assert.equal(result.moved, 0, "the record's columns move as the digits change");
  });
}
