// The drawings, without a browser: which colours a code's bands get, the text alternatives, and
// the waveforms drawn to scale.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readFileSync } from 'node:fs';
import { drawFigure, kBandPaints } from '../../figures.js';
import { bandsOf, kNames, kResistorCases, kTimerCases, resistorFigure } from '../figure_cases.mjs';

test('a decoded code is drawn with its bands in their colours and named in its text alternative', () => {
  for (const c of kResistorCases) {
    const drawn = drawFigure(resistorFigure(c.code, c.resistance, c.tolerance));
    assert.deepEqual(bandsOf(drawn.svg).map((band) => band.paint), c.paints, c.code);
    assert.equal(drawn.alt, c.alt, c.code);
    assert.match(drawn.svg, new RegExp(`role="img" aria-label="${c.alt}"><title>${c.alt}</title>`), c.code);
    assert.equal(drawn.caption, c.alt.slice(c.alt.indexOf(': ') + 2), c.code);
  }
});

// Figures of the given times; their texts do not matter to the drawing's shape.
const time = (seconds) => ({ seconds, text: `${seconds}`, unit: 's' });
const astable = (high, low) => ({ kind: 'astable', high: time(high), low: time(low), period: { text: '?', unit: 's' } });
const monostable = (pulse) => ({ kind: 'monostable', pulse: time(pulse) });

test('nothing is drawn for a code that did not decode, nor for times that cannot be drawn to scale', () => {
  for (const figure of [
    null,
    { kind: 'resistor', bands: [], resistance: { text: '0.000p', unit: 'Ω' }, tolerance: { text: '0', unit: '%' } },
    astable(0, 0),
    astable(-62.383e-3, 69.315e-3),
    astable(Infinity, 1),
    monostable(0),
    monostable(-1.1),
    monostable(NaN),
  ]) {
    assert.equal(drawFigure(figure), null, JSON.stringify(figure));
  }
});

test('the tolerance band is set apart from the others, as on a real part', () => {
  for (const code of ['472A', '10011']) {
    const xs = [...drawFigure(resistorFigure(code, '1.000 ', '1')).svg.matchAll(/data-band="[^"]*" x="([\d.]+)"/g)].map((m) => Number(m[1]));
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
    const drawn = drawFigure(astable(high, low));
    const [highWidth, lowWidth] = [span(drawn.svg, 'high'), span(drawn.svg, 'low')];
    assert.ok(Math.abs(highWidth / lowWidth - high / low) < 1e-9 * (high / low), `${high} ${low}`);
    assert.ok(Math.abs(span(drawn.svg, 'period') - (highWidth + lowWidth)) < 1e-9);
  }
});

test('the monostable draws the trigger and the pulse with its width', () => {
  const drawn = drawFigure(monostable(1.1));
  assert.match(drawn.svg, /data-part="trigger"/);
  assert.match(drawn.svg, /data-part="output"/);
  assert.ok(span(drawn.svg, 'pulse') > 0);
});

test('the drawings say the program\'s texts, character for character, and no number of their own', () => {
  for (const c of kTimerCases) {
    const drawn = drawFigure(c.figure);
    assert.equal(drawn.alt, c.alt, c.session);
    assert.equal(drawn.caption, c.caption, c.session);
    assert.ok(drawn.svg.includes(`aria-label="${c.alt}"><title>${c.alt}</title>`), c.session);
    // Each dimension's label is the time's text as given, whatever its characters.
    const odd = structuredClone(c.figure);
    for (const key of ['high', 'low', 'period', 'pulse']) if (odd[key]) odd[key].text = `<${key} 1,5>`;
    const labels = [...drawFigure(odd).svg.matchAll(/<text [^>]*>([^<]*)<\/text>/g)].map((m) => m[1]);
    for (const key of ['high', 'low', 'period', 'pulse']) {
      if (odd[key]) assert.ok(labels.includes(`${key} &lt;${key} 1,5&gt;s`), `${c.session}: ${labels}`);
    }
  }
  // The module writes no number: none of the number formatting calls of JavaScript is in it.
  const source = readFileSync(new URL('../../figures.js', import.meta.url), 'utf8');
  assert.doesNotMatch(source, /toFixed|toPrecision|toLocaleString|Intl\./);
});
