// The package in a real browser: headless Chromium loads, from a server of this test's own on
// 127.0.0.1, a page that imports the ES module, judges every reference case and posts its result
// back; a page that does the same with the portable entry and adds the digests of the identity
// calls; and the live camera page of docs/, which must show the typical camera's numbers. The
// browser runs in a process group of its own (the launcher is a shell script that does not exec),
// ended with the test.
//   QUORVANE_CHROMIUM=path (else chromium-headless-shell or chromium on PATH), and the variables
//   package.test.mjs reads; QUORVANE_DOCS=the docs folder.
import { spawn } from "node:child_process";
import assert from "node:assert/strict";
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from "node:fs";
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

// What the server serves: the test pages, the package, the judging and identity modules, the
// cases and the portable build for Linux's digests, the live page at the path it has in the
// repository, and the package where that page looks for it.
function file(url) {
  url = url.split("?")[0];
  if (url === "/") return { body: testPage, type: types[".html"] };
  if (url === "/portable") return { body: portablePage, type: types[".html"] };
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
    response.writeHead(found ? 200 : 404, { "content-type": found ? found.type : "text/plain" });
    response.end(found ? found.body : "not found");
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(() => server.close());

function chromium() {
  if (process.env.QUORVANE_CHROMIUM) return process.env.QUORVANE_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium-headless-shell", "chromium"]) {
      try {
        accessSync(path.join(dir, name), constants.X_OK);
        return path.join(dir, name);
      } catch {}
    }
  }
  throw new Error("no chromium-headless-shell or chromium on PATH; set QUORVANE_CHROMIUM");
}

// Runs the browser on url with extra arguments, in a process group of its own and a new profile,
// until done() resolves or it ends by itself; returns what it printed. The whole group ends then.
async function browse(url, extra, done) {
  const profile = mkdtempSync(path.join(tmpdir(), "quorvane-chromium-"));
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic", `--user-data-dir=${profile}`, ...extra, url];
  // (Chromium will not start as root with its sandbox; users are not root, and keep it.)
  if (process.getuid?.() === 0) args.unshift("--no-sandbox");
  const browser = spawn(chromium(), args, { detached: true, stdio: ["ignore", "pipe", "pipe"] });
  let output = "";
  browser.stdout.on("data", (chunk) => (output += chunk));
  browser.stderr.resume();
  const ended = new Promise((resolve) => browser.on("exit", resolve));
  const timeout = new Promise((_, reject) => setTimeout(() => reject(new Error(`${url}: no answer in 60 s`)), 60000).unref());
  try {
    const value = await Promise.race([done ? done() : ended.then(() => output), timeout]);
    return { value, output };
  } finally {
    try {
      process.kill(-browser.pid, "SIGKILL");
    } catch {}
    await ended;
    rmSync(profile, { recursive: true, force: true });
  }
}

test("in Chromium, every reference case is within a few ulps of the correctly rounded reference", async (t) => {
  const { value: result } = await browse(`${origin}/`, [], () => new Promise((resolve) => (posted = resolve)));
  assert.equal(result.error, undefined, result.error);
  t.diagnostic(result.userAgent);
  for (const kind of ["directions", "cameras"]) {
    const r = result[kind];
    t.diagnostic(`Chromium, ${kind}: ${r.values} values, ${r.identicalPercent.toFixed(4)}% bit-identical, ` +
      `worst ${r.worst} ulps${r.worst ? `: ${r.worstCase}` : ""}`);
    assert.ok(r.worst <= Number(process.env.QUORVANE_REFERENCE_MAX_ULPS), `${kind}: ${r.worstCase}`);
  }
  assert.ok(result.placementsReturnOne, "every placement returns 1");
  assert.ok(result.directions.identicalPercent >= Number(process.env.QUORVANE_REFERENCE_MIN_IDENTICAL_DIRECTIONS));
  assert.ok(result.cameras.identicalPercent >= Number(process.env.QUORVANE_REFERENCE_MIN_IDENTICAL_CAMERAS));
});

test("in Chromium, the portable entry gives the values of the portable build for Linux", async (t) => {
  const { value: result } = await browse(`${origin}/portable`, [], () => new Promise((resolve) => (posted = resolve)));
  assert.equal(result.error, undefined, result.error);
  for (const kind of ["directions", "cameras"]) {
    const r = result[kind];
    t.diagnostic(`Chromium, portable, ${kind}: ${r.values} values, ${r.identicalPercent.toFixed(4)}% bit-identical, worst ${r.worst} ulps`);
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

test("in Chromium, the live camera page shows the typical camera", async () => {
  const { value: dom } = await browse(`${origin}/docs/live_camera.html`, ["--dump-dom"]);
  const cell = (id) => (dom.match(new RegExp(`<td id="${id}">([^<]*)</td>`)) || [])[1];
  assert.deepEqual(["from_x", "from_y", "from_z", "to_x", "to_y", "to_z", "up_x", "up_y", "up_z"].map(cell),
    ["108.13797681349374", "195.30153689607044", "46.579798566743314", "100", "200", "50", "0", "0", "1"], dom);
});
