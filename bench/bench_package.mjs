// The JavaScript package's exports, called from JavaScript as a user of the package calls them,
// against the floor they cannot go below: Math.cos and Math.sin called from JavaScript on the very
// radian values each export hands to them (for the placement, those of the heading and of the
// wrapped and nudged pitch), worked out before timing. In each round an export and its floor are
// timed back to back over the same inputs, in alternating order; the figure is the median of the
// rounds' ratios, with the spread of the middle half beside it. Also what a call into the module
// costs: the placement read back through the module's own getters, each a call into it, against
// the package's, which read its memory.
//
//   node bench/bench_package.mjs build/wasm/package [rounds [entry]]
//     (default 301 rounds of the main entry, quorvane_extension; quorvane_extension_portable for
//     the portable one)
import { readFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const packageDir = path.resolve(process.argv[2] || "build/wasm/package");
const rounds = Number(process.argv[3] || 301);
const entry = process.argv[4] || "quorvane_extension";
const q = await import(pathToFileURL(path.join(packageDir, `${entry}.mjs`)).href);
// (The portable module imports nothing, and takes no notice of what it is given.)
const own = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(path.join(packageDir, `${entry}.wasm`))),
  { env: { cos: Math.cos, sin: Math.sin } }).exports;

const batch = 1024, passes = 16;
const degtorad = (x) => (x * Math.PI) / 180;
// The camera's pitch wrap and nudge, for the pitches here, which lie within two turns: each added
// or taken turn is exact.
function placedPitch(p) {
  while (p < 0) p += 360;
  while (p > 360) p -= 360;
  return p === 90 ? 91 : p === 270 ? 271 : p;
}

// A fixed-seed sample: angles over [-720, 720], so most pitches wrap; lengths over [0, 100].
let seed = 42;
const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
const s = { direction: [], pitch: [], length: [], mode: [], directionRadians: [], pitchRadians: [], headingRadians: [], placedPitchRadians: [] };
for (let i = 0; i < batch; ++i) {
  const direction = random() * 1440 - 720, pitch = random() * 1440 - 720, mode = i & 1;
  s.direction.push(direction);
  s.pitch.push(pitch);
  s.length.push(random() * 100);
  s.mode.push(mode);
  s.directionRadians.push(degtorad(direction));
  s.pitchRadians.push(degtorad(pitch));
  s.headingRadians.push(degtorad(mode === 0 ? direction + 180 : direction));
  s.placedPitchRadians.push(degtorad(placedPitch(pitch)));
}
for (const key of Object.keys(s)) s[key] = Float64Array.from(s[key]);

let sink = 0;
function time(body) {
  const start = process.hrtime.bigint();
  for (let pass = 0; pass < passes; ++pass) body();
  return Number(process.hrtime.bigint() - start);
}

const exportsTimed = {
  "quorvane_camera_set and its nine getters": [() => {
    let sum = 0;
    for (let i = 0; i < batch; ++i) {
      q.quorvane_camera_set(s.direction[i], s.pitch[i], 0, 100, 200, 50, s.length[i], s.mode[i]);
      sum += q.quorvane_camera_from_x() + q.quorvane_camera_from_y() + q.quorvane_camera_from_z() +
        q.quorvane_camera_to_x() + q.quorvane_camera_to_y() + q.quorvane_camera_to_z() +
        q.quorvane_camera_up_x() + q.quorvane_camera_up_y() + q.quorvane_camera_up_z();
    }
    sink += sum;
  }, "Math.cos and Math.sin of the heading and of the placed pitch", () => {
    let sum = 0;
    for (let i = 0; i < batch; ++i) {
      sum += Math.cos(s.headingRadians[i]) + Math.sin(s.headingRadians[i]) + Math.cos(s.placedPitchRadians[i]) +
        Math.sin(s.placedPitchRadians[i]);
    }
    sink += sum;
  }],
  quorvane_lengthdir_x: [() => {
    let sum = 0;
    for (let i = 0; i < batch; ++i) sum += q.quorvane_lengthdir_x(s.direction[i], s.pitch[i], s.length[i]);
    sink += sum;
  }, "two Math.cos", () => {
    let sum = 0;
    for (let i = 0; i < batch; ++i) sum += Math.cos(s.directionRadians[i]) + Math.cos(s.pitchRadians[i]);
    sink += sum;
  }],
  quorvane_lengthdir_y: [() => {
    let sum = 0;
    for (let i = 0; i < batch; ++i) sum += q.quorvane_lengthdir_y(s.direction[i], s.pitch[i], s.length[i]);
    sink += sum;
  }, "one Math.cos, one Math.sin", () => {
    let sum = 0;
    for (let i = 0; i < batch; ++i) sum += Math.sin(s.directionRadians[i]) + Math.cos(s.pitchRadians[i]);
    sink += sum;
  }],
  quorvane_lengthdir_z: [() => {
    let sum = 0;
    for (let i = 0; i < batch; ++i) sum += q.quorvane_lengthdir_z(s.direction[i], s.pitch[i], s.length[i]);
    sink += sum;
  }, "one Math.sin", () => {
    let sum = 0;
    for (let i = 0; i < batch; ++i) sum += Math.sin(s.pitchRadians[i]);
    sink += sum;
  }],
  "placement read through the module's own getters": [() => {
    let sum = 0;
    for (let i = 0; i < batch; ++i) {
      own.quorvane_camera_set(s.direction[i], s.pitch[i], 0, 100, 200, 50, s.length[i], s.mode[i]);
      sum += own.quorvane_camera_from_x() + own.quorvane_camera_from_y() + own.quorvane_camera_from_z() +
        own.quorvane_camera_to_x() + own.quorvane_camera_to_y() + own.quorvane_camera_to_z() +
        own.quorvane_camera_up_x() + own.quorvane_camera_up_y() + own.quorvane_camera_up_z();
    }
    sink += sum;
  }, "the same through the package's", null],
};
exportsTimed["placement read through the module's own getters"][2] = exportsTimed["quorvane_camera_set and its nine getters"][0];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return [sorted[Math.floor(sorted.length / 2)], sorted[Math.floor(sorted.length / 4)], sorted[Math.floor((3 * sorted.length) / 4)]];
}

console.log(`${process.release.name} ${process.version}, V8 ${process.versions.v8}: ${rounds} rounds of ${passes} x ${batch} calls`);
console.log("export".padEnd(52) + "floor".padEnd(62) + "ratio (middle half)");
for (const [name, [timed, floorName, floor]] of Object.entries(exportsTimed)) {
  for (let warm = 0; warm < 20; ++warm) timed(), floor();
  const ratios = [];
  for (let round = 0; round < rounds; ++round) {
    if (round % 2) {
      const f = time(floor), t = time(timed);
      ratios.push(t / f);
    } else {
      const t = time(timed), f = time(floor);
      ratios.push(t / f);
    }
  }
  const [m, low, high] = median(ratios);
  console.log(`${name.padEnd(52)}${floorName.padEnd(62)}${m.toFixed(2)} (${low.toFixed(2)} to ${high.toFixed(2)})`);
}
if (sink === 0.5) console.log("");  // (keeps every sum alive)
