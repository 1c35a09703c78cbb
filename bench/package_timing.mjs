// The JavaScript package's exports, called from JavaScript as a user of the package calls them,
// against the floor they cannot go below: Math.cos and Math.sin called from JavaScript on the very
// radian values each export hands to them (for the placement, those of the heading and of the
// wrapped and nudged pitch), worked out before timing. Beside each export, in the same rounds, a
// plain JavaScript transcription of the same arithmetic, fed the same Math functions (its values
// are checked to be the export's, bit for bit, on the sample): what the arithmetic costs written
// by hand, and the export's time against it. In each round the three are timed back to back over
// the same inputs, in an order that changes from round to round; each figure is the median of the
// rounds' ratios, with the spread of the middle half beside the first. Also what a call into the
// module costs: the placement read back through the module's own getters, each a call into it,
// against the package's, which read its memory; and the exports of the .wasm itself, instantiated,
// against the same floors. Runs in Node (bench_package.mjs) and in browsers (bench_in_browser.mjs)
// alike.
// measure({ q, own, entry, rounds, now, runtime, log }): times the entry's exports in q (the ES
// module's namespace), beside the module's own instance `own`, over `rounds` rounds, with the
// clock now() in any unit; log(line) receives each line of the table.
export function measure({ q, own, entry, rounds, now, runtime, log }) {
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

  // The transcription: the library's arithmetic for doubles of ordinary size (wrap_degrees.h,
  // direction.h, camera.cpp), by hand, over a record of its own. (The pitches here are far below
  // 2^53, where the wrap takes its other path.)
  const pi = 3.141592653589793;
  const transcribed = (() => {
    const record = new Float64Array(9);
    const wrapDegrees = (d) => {
      const k = d * (1 / 360) + 6755399441055744 - 6755399441055744;
      const r = d - k * 360;
      return r < 0 || (r === 0 && 180 < d) ? r + 360 : r;
    };
    return {
      quorvane_lengthdir_x: (direction, pitch, length) => Math.cos((direction * pi) / 180) * (Math.cos((pitch * pi) / 180) * length),
      quorvane_lengthdir_y: (direction, pitch, length) => Math.sin((direction * pi) / 180) * (Math.cos((pitch * pi) / 180) * length),
      quorvane_lengthdir_z: (direction, pitch, length) => Math.sin((pitch * pi) / 180) * length,
      quorvane_camera_set(direction, pitch, ignored, x, y, z, distance, mode) {
        const eyeAnchored = mode === 0;
        if (eyeAnchored || mode === 1) {
          const heading = ((eyeAnchored ? direction + 180 : direction) * pi) / 180;
          let wrapped = wrapDegrees(pitch);
          if (wrapped === 90 || wrapped === 270) wrapped += 1;
          const placed = (wrapped * pi) / 180;
          const h = Math.cos(placed) * distance;
          const px = x + Math.cos(heading) * h, py = y - Math.sin(heading) * h, pz = z - Math.sin(placed) * distance;
          if (eyeAnchored) {
            record[0] = x, record[1] = y, record[2] = z;
            record[3] = px, record[4] = py, record[5] = pz;
          } else {
            record[0] = px, record[1] = py, record[2] = pz;
            record[3] = x, record[4] = y, record[5] = z;
          }
        }
        record[6] = 0, record[7] = 0, record[8] = 1;
        return 1;
      },
      quorvane_camera_from_x: () => record[0], quorvane_camera_from_y: () => record[1], quorvane_camera_from_z: () => record[2],
      quorvane_camera_to_x: () => record[3], quorvane_camera_to_y: () => record[4], quorvane_camera_to_z: () => record[5],
      quorvane_camera_up_x: () => record[6], quorvane_camera_up_y: () => record[7], quorvane_camera_up_z: () => record[8],
    };
  })();
  const t = transcribed;
  // (The portable entry computes its own cos and sin: no transcription fed Math's gives its values.)
  const withTranscription = entry === "quorvane_extension";
  if (withTranscription) {
    const bits = (v) => new BigUint64Array(Float64Array.of(v).buffer)[0];
    const fields = ["from_x", "from_y", "from_z", "to_x", "to_y", "to_z", "up_x", "up_y", "up_z"];
    for (let i = 0; i < batch; ++i) {
      for (const axis of "xyz") {
        const name = `quorvane_lengthdir_${axis}`, args = [s.direction[i], s.pitch[i], s.length[i]];
        if (bits(q[name](...args)) !== bits(t[name](...args))) throw new Error(`the transcription differs: ${name}(${args})`);
      }
      const args = [s.direction[i], s.pitch[i], 0, 100, 200, 50, s.length[i], s.mode[i]];
      q.quorvane_camera_set(...args), t.quorvane_camera_set(...args);
      for (const f of fields) {
        const name = `quorvane_camera_${f}`;
        if (bits(q[name]()) !== bits(t[name]())) throw new Error(`the transcription differs: ${name} after (${args})`);
      }
    }
  }

  let sink = 0;
  function time(body) {
    const start = now();
    for (let pass = 0; pass < passes; ++pass) body();
    return now() - start;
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
    }, () => {
      let sum = 0;
      for (let i = 0; i < batch; ++i) {
        t.quorvane_camera_set(s.direction[i], s.pitch[i], 0, 100, 200, 50, s.length[i], s.mode[i]);
        sum += t.quorvane_camera_from_x() + t.quorvane_camera_from_y() + t.quorvane_camera_from_z() +
          t.quorvane_camera_to_x() + t.quorvane_camera_to_y() + t.quorvane_camera_to_z() +
          t.quorvane_camera_up_x() + t.quorvane_camera_up_y() + t.quorvane_camera_up_z();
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
    }, () => {
      let sum = 0;
      for (let i = 0; i < batch; ++i) sum += t.quorvane_lengthdir_x(s.direction[i], s.pitch[i], s.length[i]);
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
    }, () => {
      let sum = 0;
      for (let i = 0; i < batch; ++i) sum += t.quorvane_lengthdir_y(s.direction[i], s.pitch[i], s.length[i]);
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
    }, () => {
      let sum = 0;
      for (let i = 0; i < batch; ++i) sum += t.quorvane_lengthdir_z(s.direction[i], s.pitch[i], s.length[i]);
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
    }, null, "the same through the package's", null],
  };
  exportsTimed["placement read through the module's own getters"][3] = exportsTimed["quorvane_camera_set and its nine getters"][0];
  // The same exports through the .wasm itself, instantiated, against the same floors: each a call
  // into the module (and in the runtime module each cos and sin a call out of it, to Math's).
  const placementOfOwn = exportsTimed["placement read through the module's own getters"][0];
  const directionOfOwn = (f) => () => {
    let sum = 0;
    for (let i = 0; i < batch; ++i) sum += f(s.direction[i], s.pitch[i], s.length[i]);
    sink += sum;
  };
  for (const [name, body] of [["quorvane_camera_set and its nine getters", placementOfOwn],
    ["quorvane_lengthdir_x", directionOfOwn(own.quorvane_lengthdir_x)],
    ["quorvane_lengthdir_y", directionOfOwn(own.quorvane_lengthdir_y)],
    ["quorvane_lengthdir_z", directionOfOwn(own.quorvane_lengthdir_z)]]) {
    const [, , floorName, floor] = exportsTimed[name];
    exportsTimed[`the .wasm: ${name}`] = [body, null, floorName, floor];
  }

  function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return [sorted[Math.floor(sorted.length / 2)], sorted[Math.floor(sorted.length / 4)], sorted[Math.floor((3 * sorted.length) / 4)]];
  }

  log(`${runtime}: ${rounds} rounds of ${passes} x ${batch} calls`);
  log("export".padEnd(52) + "floor".padEnd(62) + "ratio (middle half)".padEnd(22) + "transcription  export/transcription");
  for (const [name, [timed, transcribedBody, floorName, floor]] of Object.entries(exportsTimed)) {
    const transcription = withTranscription ? transcribedBody : null;
    for (let warm = 0; warm < 20; ++warm) timed(), floor(), transcription && transcription();
    const ratios = [], transcribedRatios = [], againstTranscription = [];
    for (let round = 0; round < rounds; ++round) {
      // (Each round in another order of the three.)
      const order = [["t", timed], ["f", floor], ...(transcription ? [["h", transcription]] : [])];
      for (let k = round % order.length; k > 0; --k) order.push(order.shift());
      if (round % 2) order.reverse();
      const took = {};
      for (const [key, body] of order) took[key] = time(body);
      ratios.push(took.t / took.f);
      if (transcription) transcribedRatios.push(took.h / took.f), againstTranscription.push(took.t / took.h);
    }
    const [m, low, high] = median(ratios);
    let line = `${name.padEnd(52)}${floorName.padEnd(62)}${`${m.toFixed(2)} (${low.toFixed(2)} to ${high.toFixed(2)})`.padEnd(22)}`;
    if (transcription) line += `${median(transcribedRatios)[0].toFixed(2).padEnd(15)}${median(againstTranscription)[0].toFixed(2)}`;
    log(line);
  }
  if (sink === 0.5) log("");  // (keeps every sum alive)
}
