// The identity calls of the native tests (identity_calls.h), made in JavaScript: every reference
// case and the same fixed-seed stream of random calls of every function, their values
// folded into the same digests, block by block, a NaN counting as NaN whatever its bits. Each
// random argument is built as the native tests build it, from integer operations and exact double
// arithmetic, so the calls are the same calls. Runs in Node and in browsers alike.

const mask64 = (1n << 64n) - 1n;
const view = new DataView(new ArrayBuffer(8));

const fromBits = (b) => (view.setBigUint64(0, b), view.getFloat64(0));

export const randomDirections = 1500000, randomPlacements = 150000, valuesPerBlock = 1 << 16;

// splitmix64.
class Generator {
  constructor(seed) {
    this.state = BigInt(seed);
  }
  next() {
    this.state = (this.state + 0x9E3779B97F4A7C15n) & mask64;
    let z = this.state;
    z = ((z ^ (z >> 30n)) * 0xBF58476D1CE4E5B9n) & mask64;
    z = ((z ^ (z >> 27n)) * 0x94D049BB133111EBn) & mask64;
    return z ^ (z >> 31n);
  }
  below(n) {
    return Number(this.next() % BigInt(n));
  }
  unit() {
    return Number(this.next() >> 11n) * 2 ** -53;
  }
  between(a, b) {
    return a + (b - a) * this.unit();
  }
  withExponent(low, high) {
    const e = BigInt(1023 + low) + this.next() % BigInt(high - low + 1);
    return fromBits((this.next() & 0x800FFFFFFFFFFFFFn) | (e << 52n));
  }
  anyBits() {
    return fromBits(this.next());
  }
}

const specials = [0, -0, 90, 270, 360, 450, -90, -270, 720, -360, 89.999, 180, -180, 45, 1e22,
  fromBits(0x7FF0000000000000n), fromBits(0xFFF0000000000000n), fromBits(0x7FF8000000000000n),
  fromBits(0x7FF4000000000001n), fromBits(0x0000000000000001n), fromBits(0x000FFFFFFFFFFFFFn),
  fromBits(0x7FEFFFFFFFFFFFFFn), fromBits(0x0010000000000000n)];
const special = (g) => specials[g.below(specials.length)];

function angle(g) {
  switch (g.below(6)) {
    case 0: return g.between(-720, 720);
    case 1: return g.below(2161) - 1080;
    case 2: return g.withExponent(-30, 80);
    case 3: return g.withExponent(-1074 + 52, 1023);
    case 4: return special(g);
    default: return g.between(0, 360);
  }
}

function length(g) {
  switch (g.below(5)) {
    case 0: return g.withExponent(-1000, 1000);
    case 1: return special(g);
    case 2: return g.between(-1000, 1000);
    default: return g.between(0, 100);
  }
}

const modes = [0, 0, 1, 1, -0, 2, 0.5, -1, fromBits(0x7FF8000000000000n), 2 ** -1074];
const mode = (g) => modes[g.below(modes.length)];

// FNV-1a over each value's eight bytes, least significant first, in two 32-bit halves: the
// 64-bit prime is 2^40 + 0x1B3.
class Digests {
  blocks = [];
  count = 0;
  #high = 0;
  #low = 0;
  #bytes = new Uint8Array(8);
  #doubles = new Float64Array(this.#bytes.buffer);
  add(v) {
    if (this.count++ % valuesPerBlock === 0) {
      if (this.count > 1) this.#close();
      this.#high = 0xCBF29CE4, this.#low = 0x84222325;
    }
    if (Number.isNaN(v)) this.#doubles[0] = NaN, this.#bytes.set([0, 0, 0, 0, 0, 0, 0xF8, 0x7F]);
    else this.#doubles[0] = v;
    for (let i = 0; i < 8; ++i) {
      // (high * 2^32 + low) * (2^40 + 0x1B3) modulo 2^64, every step exact in doubles.
      const low = (this.#low ^ this.#bytes[i]) >>> 0;
      const p = low * 0x1B3;
      this.#low = p >>> 0;
      this.#high = (Math.imul(this.#high, 0x1B3) + Math.floor(p / 2 ** 32) + ((low & 0xFFFFFF) << 8)) >>> 0;
    }
  }
  #close() {
    this.blocks.push(this.#high.toString(16).padStart(8, "0") + this.#low.toString(16).padStart(8, "0"));
  }
  finish() {
    if (this.count) this.#close();
    return this.blocks;
  }
}

// The digests of every value of the calls through q, an object holding every function by
// name, on a camera that no placement has touched yet.
export function identityDigests(q, cases) {
  const d = new Digests();
  const directions = [q.quorvane_lengthdir_x, q.quorvane_lengthdir_y, q.quorvane_lengthdir_z];
  const getters = ["from_x", "from_y", "from_z", "to_x", "to_y", "to_z", "up_x", "up_y", "up_z"]
    .map((field) => q[`quorvane_camera_${field}`]);
  const place = (a) => {
    d.add(q.quorvane_camera_set(...a));
    for (const getter of getters) d.add(getter());
  };
  for (const c of cases.directions) d.add(directions["xyz".indexOf(c.axis)](c.direction, c.pitch, c.length));
  for (const c of cases.cameras) place(c.args);
  const g = new Generator(20261225);
  for (let i = 0; i < randomDirections; ++i) {
    const direction = angle(g), pitch = angle(g), l = length(g);
    d.add(directions[i % 3](direction, pitch, l));
  }
  for (let i = 0; i < randomPlacements; ++i) {
    place([angle(g), angle(g), g.anyBits(), length(g), length(g), length(g), length(g), mode(g)]);
  }
  return { blocks: d.finish(), count: d.count };
}
