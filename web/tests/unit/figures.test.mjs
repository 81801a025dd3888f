// The drawings, without a browser: which colours a code's bands get, the text alternatives, and
// the waveforms drawn to scale.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { drawFigure, formatOhms, formatSeconds, kBandPaints } from '../../figures.js';
import { bandsOf, kNames, kResistorCases, resistorFigure } from '../figure_cases.mjs';

test('a decoded code is drawn with its bands in their colours and named in its text alternative', () => {
  for (const c of kResistorCases) {
    const drawn = drawFigure(resistorFigure(c.code, c.ohms, c.tolerance));
    assert.deepEqual(bandsOf(drawn.svg).map((band) => band.paint), c.paints, c.code);
    assert.equal(drawn.alt, c.alt, c.code);
    assert.match(drawn.svg, new RegExp(`role="img" aria-label="${c.alt}"><title>${c.alt}</title>`), c.code);
    assert.equal(drawn.caption, c.alt.slice(c.alt.indexOf(': ') + 2), c.code);
  }
});

test('nothing is drawn for a code that did not decode, nor for times that cannot be drawn to scale', () => {
  for (const figure of [
    null,
    { kind: 'resistor', bands: [], ohms: 0, tolerance: 0 },
    { kind: 'astable', high: 0, low: 0, period: 0 },
    { kind: 'astable', high: -62.383e-3, low: 69.315e-3, period: 6.93e-3 },
    { kind: 'astable', high: Infinity, low: 1, period: Infinity },
    { kind: 'monostable', pulse: 0 },
    { kind: 'monostable', pulse: -1.1 },
    { kind: 'monostable', pulse: NaN },
  ]) {
    assert.equal(drawFigure(figure), null, JSON.stringify(figure));
  }
});

test('the tolerance band is set apart from the others, as on a real part', () => {
  for (const code of ['472A', '10011']) {
    const xs = [...drawFigure(resistorFigure(code, 1, 1)).svg.matchAll(/data-band="[^"]*" x="([\d.]+)"/g)].map((m) => Number(m[1]));
    const gaps = xs.slice(1).map((x, i) => x - xs[i]);
    assert.ok(gaps.at(-1) > 2 * Math.max(...gaps.slice(0, -1)), `${code}: ${gaps}`);
  }
});

// CIE 1976 colour difference of two sRGB colours.
function difference(a, b) {
  const lab = (hex) => {
    const [r, g, b] = [1, 3, 5]
      .map((i) => parseInt(hex.slice(i, i + 2), 16) / 255)
      .map((v) => (v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
    const f = (t) => (t > 0.008856 ? Math.cbrt(t) : 7.787 * t + 16 / 116);
    const [x, y, z] = [(0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, 0.2126 * r + 0.7152 * g + 0.0722 * b, (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883];
    return [116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))];
  };
  const [p, q] = [lab(a), lab(b)];
  return Math.hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

test('the ten plain band colours are far apart from each other on the screen', () => {
  for (let i = 0; i < 10; ++i) {
    for (let j = i + 1; j < 10; ++j) {
      assert.ok(difference(kBandPaints[i], kBandPaints[j]) > 30, `${kNames[i]} and ${kNames[j]}`);
    }
  }
});

// The x coordinates of a dimension line of the drawing.
function span(svg, part) {
  const m = new RegExp(`<line data-part="${part}" x1="([-\\d.e]+)" y1="[^"]*" x2="([-\\d.e]+)"`).exec(svg);
  return Number(m[2]) - Number(m[1]);
}

test('the astable\'s high and low times are drawn in the ratio of the times', () => {
  for (const [high, low] of [[76.246e-3, 69.315e-3], [13.863e-3, 6.931e-3], [1, 1e-3], [5e-9, 3e-6]]) {
    const drawn = drawFigure({ kind: 'astable', high, low, period: high + low });
    const [highWidth, lowWidth] = [span(drawn.svg, 'high'), span(drawn.svg, 'low')];
    assert.ok(Math.abs(highWidth / lowWidth - high / low) < 1e-9 * (high / low), `${high} ${low}`);
    assert.ok(Math.abs(span(drawn.svg, 'period') - (highWidth + lowWidth)) < 1e-9);
  }
  const drawn = drawFigure({ kind: 'astable', high: 76.246e-3, low: 69.315e-3, period: 145.561e-3 });
  assert.equal(drawn.alt, '555 astable output, two periods: high 76.246 ms, low 69.315 ms, period 145.561 ms');
  assert.match(drawn.svg, /aria-label="555 astable output, two periods: high 76\.246 ms/);
});

test('the monostable draws the trigger and the pulse with its width', () => {
  const drawn = drawFigure({ kind: 'monostable', pulse: 1.1 });
  assert.equal(drawn.alt, 'Monostable: a trigger, then an output pulse of 1.100 s');
  assert.match(drawn.svg, /data-part="trigger"/);
  assert.match(drawn.svg, /data-part="output"/);
  assert.ok(span(drawn.svg, 'pulse') > 0);
});

test('values are written with their prefixes', () => {
  const cases = [
    [formatOhms, 4700, '4.7 kΩ'], [formatOhms, 0.47, '0.47 Ω'], [formatOhms, 0, '0 Ω'],
    [formatOhms, 5.69e9, '5.69 GΩ'], [formatOhms, 100, '100 Ω'], [formatOhms, 0.01, '0.01 Ω'],
    [formatSeconds, 76.246e-3, '76.246 ms'], [formatSeconds, 1.1, '1.100 s'], [formatSeconds, 2000, '2.000 ks'],
    [formatSeconds, 6.931e-6, '6.931 µs'], [formatSeconds, 0.9999999, '1.000 s'],
  ];
  for (const [format, value, text] of cases) assert.equal(format(value), text, `${value}`);
});
