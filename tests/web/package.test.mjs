// The package as a user imports it, by its name, from where npm installs it: the ES module and the
// classic script, each against the reference cases, the typical camera and the camera of a fresh
// instance; the module they carry, its imports and exports; getters that read the module's memory
// against the module's own; and the portable entry, against the reference cases and the values of
// the portable build for Linux.
//   QUORVANE_EXPORTS=a,b,... QUORVANE_GETTERS=c,d,... QUORVANE_REFERENCE_CASES=cases.txt \
//   QUORVANE_REFERENCE_MAX_ULPS=4 QUORVANE_REFERENCE_MIN_IDENTICAL_DIRECTIONS=... \
//   QUORVANE_REFERENCE_MIN_IDENTICAL_CAMERAS=... node --test
import * as q from "quorvane-extension";
import * as portable from "quorvane-extension/portable";
import { identityDigests } from "./identity.mjs";
import { bitsOf, describe, judge, parseCases } from "./reference.mjs";

import assert from "node:assert/strict";
import { readFileSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { test } from "node:test";
import vm from "node:vm";

const require = createRequire(import.meta.url);
// The library's exports, the list's, and its getters, the exports that take no arguments, in the
// order of the record's fields.
const names = process.env.QUORVANE_EXPORTS.split(",");
const getters = process.env.QUORVANE_GETTERS.split(",");
const cases = parseCases(readFileSync(process.env.QUORVANE_REFERENCE_CASES, "utf8"));

// The classic script, run as a page runs it, in a global scope of its own; returns that scope.
function classicScript(entry = "quorvane-extension/classic") {
  const scope = vm.createContext({});
  vm.runInContext(readFileSync(require.resolve(entry), "utf8"), scope);
  return scope;
}

function assertSameBits(actual, expected, what) {
  assert.equal(bitsOf(actual), bitsOf(expected), `${what}: got ${describe(actual)}, expected ${describe(expected)}`);
}

// (First, while no placement has touched the module's camera.)
test("a fresh camera holds nine zeros, in the ES module and the classic script", () => {
  for (const [where, scope] of [["ES module", q], ["classic script", classicScript()]]) {
    for (const name of getters) assertSameBits(scope[name](), 0, `${where}: ${name}()`);
  }
});

test("every reference case is within a few ulps of the correctly rounded reference", async (t) => {
  for (const [where, scope] of [["ES module", q], ["classic script", classicScript()]]) {
    await t.test(where, () => {
      const result = judge(scope, cases);
      for (const kind of ["directions", "cameras"]) {
        const r = result[kind];
        t.diagnostic(`${where}, ${kind}: ${r.values} values, ${r.identicalPercent.toFixed(4)}% bit-identical, ` +
          `worst ${r.worst} ulps${r.worst ? `: ${r.worstCase}` : ""}`);
        assert.ok(r.worst <= Number(process.env.QUORVANE_REFERENCE_MAX_ULPS), `${kind}: ${r.worstCase}`);
      }
      assert.ok(result.placementsReturnOne, "every placement returns 1");
      assert.ok(result.directions.identicalPercent >= Number(process.env.QUORVANE_REFERENCE_MIN_IDENTICAL_DIRECTIONS));
      assert.ok(result.cameras.identicalPercent >= Number(process.env.QUORVANE_REFERENCE_MIN_IDENTICAL_CAMERAS));
    });
  }
});

test("the typical camera, to the bit", () => {
  for (const [where, scope] of [["ES module", q], ["classic script", classicScript()]]) {
    assertSameBits(scope.quorvane_camera_set(30, 20, 0, 100, 200, 50, 10, 1), 1, `${where}: quorvane_camera_set`);
    const expected = [108.13797681349374, 195.30153689607044, 46.579798566743314, 100, 200, 50, 0, 0, 1];
    getters.forEach((name, i) => assertSameBits(scope[name](), expected[i], `${where}: ${name}()`));
  }
});

test("the package exports every function listed, as an ES and a CommonJS module, and the classic script defines exactly them", () => {
  assert.deepEqual(Object.keys(q).sort(), [...names].sort());
  for (const name of names) assert.equal(typeof q[name], "function", name);
  const scope = classicScript();
  assert.deepEqual(Object.keys(scope).sort(), [...names].sort());
  assert.deepEqual(Object.keys(require("quorvane-extension")).sort(), [...names].sort(), "CommonJS");
});

test("the module imports env.cos and env.sin and exports every function listed, its memory and the camera's address", () => {
  const module = new WebAssembly.Module(readFileSync(require.resolve("quorvane-extension/quorvane_extension.wasm")));
  assert.deepEqual(WebAssembly.Module.imports(module), [
    { module: "env", name: "cos", kind: "function" },
    { module: "env", name: "sin", kind: "function" },
  ]);
  const exports = WebAssembly.Module.exports(module).map(({ name, kind }) => `${kind} ${name}`).sort();
  assert.deepEqual(exports, [...names.map((name) => `function ${name}`), "global quorvane_camera", "memory memory"].sort());
});

// The portable entry: the same functions in both forms, with the library's own cos and
// sin, importing nothing, and the bits every portable build gives.
test("the portable entry's module imports nothing, and its forms define exactly the functions listed", () => {
  const module = new WebAssembly.Module(readFileSync(require.resolve("quorvane-extension/quorvane_extension_portable.wasm")));
  assert.deepEqual(WebAssembly.Module.imports(module), []);
  assert.deepEqual(Object.keys(portable).sort(), [...names].sort());
  assert.deepEqual(Object.keys(classicScript("quorvane-extension/portable/classic")).sort(), [...names].sort());
});

test("the portable entry meets the reference cases, every value bit for bit", async (t) => {
  for (const [where, scope] of [["ES module", portable], ["classic script", classicScript("quorvane-extension/portable/classic")]]) {
    await t.test(where, () => {
      const result = judge(scope, cases);
      for (const kind of ["directions", "cameras"]) {
        const r = result[kind];
        t.diagnostic(`${where}, ${kind}: ${r.values} values, ${r.identicalPercent.toFixed(4)}% bit-identical, worst ${r.worst} ulps`);
        assert.ok(r.worst <= Number(process.env.QUORVANE_REFERENCE_MAX_ULPS), `${kind}: ${r.worstCase}`);
      }
      assert.ok(result.directions.identicalPercent >= Number(process.env.QUORVANE_PORTABLE_MIN_IDENTICAL_DIRECTIONS));
      assert.ok(result.cameras.identicalPercent >= Number(process.env.QUORVANE_PORTABLE_MIN_IDENTICAL_CAMERAS));
    });
  }
});

test("the portable entry gives every value of the portable build for Linux, bit for bit", () => {
  const expected = readFileSync(process.env.QUORVANE_IDENTITY_DIGEST, "utf8").split("\n").filter(Boolean);
  const scope = classicScript("quorvane-extension/portable/classic");
  const { blocks, count } = identityDigests(scope, cases);
  const differing = blocks.map((b, i) => b !== expected[i]).reduce((n, d) => n + d, 0);
  const first = blocks.findIndex((b, i) => b !== expected[i]);
  assert.equal(blocks.length, expected.length, "blocks of values");
  assert.equal(differing, 0, `${differing} of ${blocks.length} blocks of ${count} values differ, the first block ${first}`);
});

// The scripts carry the module's translation to JavaScript; the module itself runs in this
// runtime's WebAssembly. Both follow the same calls: every reference case, in both entries, and
// arguments at the edges of the doubles in every place, each placement read back through every
// getter (the scripts' getters read the record from the translation's memory). Every result must be
// the module's own bit for bit, but a NaN, whose bits are not specified, for a NaN. (Last: it leaves
// the entries' cameras placed.)
function assertSameValue(actual, expected, what) {
  if (Number.isNaN(actual) && Number.isNaN(expected)) return;
  assertSameBits(actual, expected, what);
}
const edges = [0, -0, 1, -1, 90, -90, 180, 360, 1e-310, -5e-324, 1e300, -1.7976931348623157e308, Infinity, -Infinity, NaN,
  2 ** 53, 10 + 360 * 2 ** 40];
test("the scripts give the module's own bits, in both entries", () => {
  for (const [entry, wasm, scripts, imports] of [
    ["main", "quorvane_extension.wasm", [["ES module", q], ["CommonJS", require("quorvane-extension")],
      ["classic script", classicScript()]], { env: { cos: Math.cos, sin: Math.sin } }],
    ["portable", "quorvane_extension_portable.wasm", [["ES module", portable],
      ["CommonJS", require("quorvane-extension/portable")],
      ["classic script", classicScript("quorvane-extension/portable/classic")]], {}],
  ]) {
    const module = new WebAssembly.Module(readFileSync(require.resolve(`quorvane-extension/${wasm}`)));
    const directions = cases.directions.map((c) => [c.axis, [c.direction, c.pitch, c.length]]);
    for (const a of edges) for (const b of [0, 45, a]) {
      for (const axis of "xyz") directions.push([axis, [a, b, 10]], [axis, [b, a, 10]], [axis, [30, 20, a]]);
    }
    const placements = cases.cameras.map((c) => c.args);
    for (const a of edges) {
      for (let i = 0; i < 8; ++i) {
        const args = [30, 20, 0, 100, 200, 50, 10, 1];
        args[i] = a;
        placements.push(args, args.map((v, j) => (j === 7 ? 0 : v)));
      }
    }
    for (const [where, scope] of scripts) {
      // (A placement in no mode keeps the points before it: both start from the same ones.)
      const own = new WebAssembly.Instance(module, imports).exports;
      for (const q of [own, scope]) q.quorvane_camera_set(0, 0, 0, 1, 2, 3, 4, 1);
      for (const [axis, args] of directions) {
        const name = `quorvane_lengthdir_${axis}`;
        assertSameValue(scope[name](...args), own[name](...args), `${entry}, ${where}: ${name}(${args.map(describe)})`);
      }
      for (const args of placements) {
        const call = `quorvane_camera_set(${args.map(describe)})`;
        assertSameValue(scope.quorvane_camera_set(...args), own.quorvane_camera_set(...args), `${entry}, ${where}: ${call}`);
        for (const name of getters) assertSameValue(scope[name](), own[name](), `${entry}, ${where}: ${name}() after ${call}`);
      }
    }
  }
});

test("in Node, import and require of one entry share one camera; the other entry and the classic script keep their own", () => {
  for (const [entry, imported] of [["quorvane-extension", q], ["quorvane-extension/portable", portable]]) {
    const required = require(entry);
    imported.quorvane_camera_set(30, 20, 0, 100, 200, 50, 10, 1);
    assert.equal(required.quorvane_camera_from_x(), 108.13797681349374, `${entry}: require sees no placement made through import`);
    required.quorvane_camera_set(30, 20, 0, 7, 200, 50, 10, 1);
    assert.equal(imported.quorvane_camera_to_x(), 7, `${entry}: import sees no placement made through require`);
  }
  q.quorvane_camera_set(30, 20, 0, -5, 200, 50, 10, 1);
  assert.equal(portable.quorvane_camera_to_x(), 7, "the portable entry shares the main entry's camera");
  assert.equal(classicScript().quorvane_camera_to_x(), 0, "a classic script shares a module's camera");
});

test("the package's README is its own, and links to no file the package does not hold", async () => {
  const { existsSync } = await import("node:fs");
  const path = await import("node:path");
  const root = path.dirname(require.resolve("quorvane-extension/package.json"));
  const readme = readFileSync(path.join(root, "README.md"), "utf8");
  assert.match(readme, /^# quorvane-extension\n/, "the package carries another README");
  for (const [, target] of readme.matchAll(/\]\(([^)\s]+)\)|src="([^"]+)"/g)) {
    if (!target || /^[a-z]+:|^#/.test(target)) continue;
    assert.ok(existsSync(path.join(root, target.split("#")[0])), `the README links to ${target}, which the package does not hold`);
  }
  for (const name of names) {
    assert.ok(readme.includes(name) || readme.includes(name.replace(/^quorvane_camera/, "")), `the README names no ${name}`);
  }
});

// The web page's table of the package's files gives each one's size: the built file's, within a
// tenth (in KB of 1,000 bytes; the first file named in a row).
test("the sizes the web page gives are the built files'", () => {
  const page = readFileSync(`${process.env.QUORVANE_DOCS}/README-web.md`, "utf8");
  const rows = [...page.matchAll(/^\| `([^`]+)`[^|]* \| ([0-9.]+) KB \|/gm)];
  assert.ok(rows.length >= 10, "the page's file table gives no sizes");
  const root = require.resolve("quorvane-extension/package.json").replace(/package\.json$/, "");
  for (const [, file, stated] of rows) {
    const actual = statSync(root + file).size / 1000;
    assert.ok(Math.abs(actual - Number(stated)) <= Number(stated) / 10,
      `the page says ${file} is ${stated} KB; it is ${actual.toFixed(3)} KB`);
  }
});
