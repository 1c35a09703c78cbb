// The package's speed in Node (or Bun, or Deno): package_timing.mjs's table, for the main entry or
// the portable one.
//   node bench/bench_package.mjs build/wasm/package [rounds [entry]]
//     (default 301 rounds of the main entry, quorvane_extension; quorvane_extension_portable for
//     the portable one)
import { readFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { measure } from "./package_timing.mjs";

const packageDir = path.resolve(process.argv[2] || "build/wasm/package");
const rounds = Number(process.argv[3] || 301);
const entry = process.argv[4] || "quorvane_extension";
const q = await import(pathToFileURL(path.join(packageDir, `${entry}.mjs`)).href);
// (The portable module imports nothing, and takes no notice of what it is given.)
const own = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(path.join(packageDir, `${entry}.wasm`))),
  { env: { cos: Math.cos, sin: Math.sin } }).exports;
const runtime = typeof Bun !== "undefined" ? `Bun ${Bun.version}` : typeof Deno !== "undefined" ? `Deno ${Deno.version.deno}` :
  `${process.release.name} ${process.version}, V8 ${process.versions.v8}`;
measure({ q, own, entry, rounds, now: () => performance.now(), runtime, log: console.log });
