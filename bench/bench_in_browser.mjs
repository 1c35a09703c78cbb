// The package's speed in a browser: package_timing.mjs's table, measured by a page that a headless
// Chromium (or Firefox) loads from a server of this script's own on 127.0.0.1 and that posts its
// lines back. The page is cross-origin isolated (served with COOP and COEP), so that its clock,
// performance.now(), has the browser's finest resolution. The browser runs in a process group of
// its own, ended with the run.
//   node bench/bench_in_browser.mjs build/wasm/package [rounds [entry [chromium|firefox]]]
//     (the browser's program: QUORVANE_CHROMIUM or QUORVANE_FIREFOX, else chromium-headless-shell or
//     firefox-esr on PATH)
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const packageDir = path.resolve(process.argv[2] || "build/wasm/package");
const rounds = Number(process.argv[3] || 301);
const entry = process.argv[4] || "quorvane_extension";
const browser = process.argv[5] || "chromium";

const page = `<!doctype html><meta charset="utf-8"><title>speed</title>
<script type="module">
const lines = [];
try {
  const { measure } = await import("/package_timing.mjs");
  const q = await import("/package/${entry}.mjs");
  const bytes = await (await fetch("/package/${entry}.wasm")).arrayBuffer();
  const { instance } = await WebAssembly.instantiate(bytes, { env: { cos: Math.cos, sin: Math.sin } });
  measure({ q, own: instance.exports, entry: "${entry}", rounds: ${rounds}, now: () => performance.now(),
    runtime: navigator.userAgent + (crossOriginIsolated ? ", cross-origin isolated" : ""), log: (line) => lines.push(line) });
} catch (error) {
  lines.push(String(error && error.stack || error));
}
await fetch("/result", { method: "POST", body: JSON.stringify(lines) });
</script>`;

let posted;
const done = new Promise((resolve) => (posted = resolve));
const server = createServer((request, response) => {
  if (request.method === "POST") {
    let body = "";
    request.on("data", (chunk) => (body += chunk));
    request.on("end", () => (response.end(), posted(JSON.parse(body))));
    return;
  }
  const headers = { "cross-origin-opener-policy": "same-origin", "cross-origin-embedder-policy": "require-corp" };
  let body = null;
  if (request.url === "/") body = page, headers["content-type"] = "text/html";
  else if (request.url === "/package_timing.mjs") body = readFileSync(path.join(here, "package_timing.mjs"));
  else if (/^\/package\/[\w.-]+$/.test(request.url)) {
    try {
      body = readFileSync(path.join(packageDir, request.url.slice("/package/".length)));
    } catch {}
  }
  if (body !== null && !headers["content-type"])
    headers["content-type"] = request.url.endsWith(".wasm") ? "application/wasm" : "text/javascript";
  response.writeHead(body === null ? 404 : 200, headers);
  response.end(body === null ? "not found" : body);
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

const profile = mkdtempSync(path.join(tmpdir(), "quorvane-bench-"));
let program, args;
if (browser === "firefox") {
  program = process.env.QUORVANE_FIREFOX || "firefox-esr";
  writeFileSync(path.join(profile, "user.js"), 'user_pref("app.update.enabled", false);\n');
  args = ["--headless", "--no-remote", "--profile", profile, url];
} else {
  program = process.env.QUORVANE_CHROMIUM || "chromium-headless-shell";
  args = [...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--headless", "--disable-gpu", "--no-first-run",
    `--user-data-dir=${profile}`, url];
}
const child = spawn(program, args, { detached: true, stdio: "ignore" });
try {
  for (const line of await done) console.log(line);
} finally {
  try {
    process.kill(-child.pid, "SIGKILL");
  } catch {}
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
