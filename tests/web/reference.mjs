// The reference cases, read and judged in JavaScript as the native tests judge them: the cases file
// the Linux build writes (every double as the 16 hex digits of its bit pattern; see
// reference_cases.h), each value within a few units in the last place of its scale, and the
// shares of values that are the reference's bit for bit. Runs in Node and in browsers alike.

const view = new DataView(new ArrayBuffer(8));

export function fromBits(hex) {
  view.setBigUint64(0, BigInt("0x" + hex));
  return view.getFloat64(0);
}

export function bitsOf(x) {
  view.setFloat64(0, x);
  return view.getBigUint64(0).toString(16).padStart(16, "0");
}

// "%.17g (0x...)": the value in full precision and its bit pattern, for signs of zero and NaNs.
export function describe(x) {
  let text = Object.is(x, -0) ? "-0" : String(x);
  if (Number.isFinite(x) && x !== 0) {
    const [mantissa, exponent] = x.toPrecision(17).split("e");
    text = mantissa.includes(".") ? mantissa.replace(/0+$/, "").replace(/\.$/, "") : mantissa;
    if (exponent) text += "e" + exponent;
  }
  return `${text} (0x${bitsOf(x)})`;
}

export function parseCases(text) {
  const directions = [], cameras = [];
  for (const line of text.split("\n")) {
    if (!line) continue;
    const fields = line.trim().split(/\s+/);
    if (fields[0] === "L") {
      const [direction, pitch, length, expected] = fields.slice(2).map(fromBits);
      directions.push({ axis: fields[1], direction, pitch, length, expected });
    } else if (fields[0] === "C") {
      const reals = fields.slice(1).map(fromBits);
      cameras.push({ args: reals.slice(0, 8), expected: reals.slice(8, 17), scale: reals.slice(17, 26) });
    } else {
      throw new Error(`malformed line: ${line}`);
    }
  }
  return { directions, cameras };
}

// The unit in the last place of |x| (of the smallest subnormal for 0).
function ulp(x) {
  x = Math.abs(x);
  if (x < 2.2250738585072014e-308) return 5e-324;
  if (x === Infinity) return 2 ** 971;
  view.setFloat64(0, x);
  return 2 ** (((view.getUint32(0) >>> 20) & 0x7ff) - 1023 - 52);
}

// How far actual lies from expected, in units of scale; 0 for the same value or two NaNs.
function distance(actual, expected, scale) {
  if (Number.isNaN(expected) || Number.isNaN(actual)) return Number.isNaN(expected) && Number.isNaN(actual) ? 0 : Infinity;
  if (actual === expected) return 0;
  if (!Number.isFinite(expected) || !Number.isFinite(actual)) return Infinity;
  return Math.abs(actual - expected) / ulp(scale);
}

class Tally {
  values = 0;
  identical = 0;
  worst = 0;
  worstCase = "";
  add(actual, expected, scale, describeCall) {
    ++this.values;
    if (bitsOf(actual) === bitsOf(expected) || (Number.isNaN(actual) && Number.isNaN(expected))) ++this.identical;
    const d = distance(actual, expected, scale);
    if (d > this.worst) {
      this.worst = d;
      this.worstCase = `${describeCall()}: got ${describe(actual)}, expected ${describe(expected)}`;
    }
  }
  get identicalPercent() {
    return (100 * this.identical) / (this.values || 1);
  }
  toJSON() {
    return { values: this.values, identicalPercent: this.identicalPercent, worst: this.worst, worstCase: this.worstCase };
  }
}

const getters = ["from_x", "from_y", "from_z", "to_x", "to_y", "to_z", "up_x", "up_y", "up_z"];

// Every case through q, an object holding every function by name, on a camera that no
// placement has touched yet. Returns the tallies of the direction values and the camera values,
// and whether every placement returned 1.
export function judge(q, cases) {
  const directions = new Tally(), cameras = new Tally();
  for (const c of cases.directions) {
    const f = q[`quorvane_lengthdir_${c.axis}`];
    directions.add(f(c.direction, c.pitch, c.length), c.expected, c.expected,
      () => `quorvane_lengthdir_${c.axis}(${[c.direction, c.pitch, c.length].map(describe).join(", ")})`);
  }
  let placementsReturnOne = true;
  for (const c of cases.cameras) {
    placementsReturnOne &&= Object.is(q.quorvane_camera_set(...c.args), 1);
    getters.forEach((field, i) => cameras.add(q[`quorvane_camera_${field}`](), c.expected[i], c.scale[i],
      () => `quorvane_camera_set(${c.args.map(describe).join(", ")}), ${field}`));
  }
  return { directions: directions.toJSON(), cameras: cameras.toJSON(), placementsReturnOne };
}
