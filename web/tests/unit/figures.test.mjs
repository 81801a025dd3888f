// The drawings, without a browser: which colours a code's bands get, the text alternatives, and
// the waveforms drawn to scale.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readFileSync } from 'node:fs';
import { drawFigure, kBandPaints } from '../../figures.js';
import { bandsOf, kNames, kResistorCases, kTimerCases, resistorFigure } from '../figure_cases.mjs';
import { kRecords } from '../figure_records.mjs';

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
  // The modules write no number: none of the number formatting calls of JavaScript is in them.
  for (const module of ['figures.js', 'circuits.js', 'circuit_parts.js', 'plots.js']) {
    const source = readFileSync(new URL(`../../${module}`, import.meta.url), 'utf8');
    assert.doesNotMatch(source, /toFixed|toPrecision|toLocaleString|Intl\./, module);
  }
});

// The labels of a drawing: [{ value, role, text }], as the SVG says them (its lines joined by a blank).
const labelsOf = (svg) =>
  [...svg.matchAll(/<text class="value (\w+)" data-value="([^"]*)"[^>]*>(.*?)<\/text>/g)].map((m) => ({
    role: m[1], value: m[2], text: m[3].replace(/<\/tspan><tspan[^>]*>/g, ' ').replace(/<[^>]*>/g, ''),
  }));

const kCommands = ['ohmslaw', 'vd', 'sresistor', 'presistor', 'scap', 'pcap', 'creact', 'lreact', 'led', 'fuse', 'amphours', 'adc',
  'astable', 'mono', 'rcode', 'vreg'];

test('every command that computes has a picture, and each of its values is labelled with the program\'s text and unit', () => {
  assert.deepEqual(Object.keys(kRecords).sort(), [...kCommands].sort());
  for (const kind of kCommands) {
    const record = kRecords[kind];
    const drawn = drawFigure(record);
    assert.ok(drawn, kind);
    assert.ok(drawn.svg.includes(`aria-label="${drawn.alt}"><title>${drawn.alt}</title>`), kind);
    const labels = labelsOf(drawn.svg);
    for (const value of record.values ?? []) {
      const label = labels.find((l) => l.value === value.name);
      assert.ok(label, `${kind}: no label for ${value.name}: ${JSON.stringify(labels)}`);
      assert.equal(label.role, value.role, `${kind} ${value.name}`);
      if (value.role === 'given' || value.role === 'computed') {
        const said = `${value.text}${value.unit}`;
        assert.ok(label.text.endsWith(` = ${said}`), `${kind}: ${label.text}`);
        assert.ok(drawn.alt.includes(said) && drawn.caption.includes(said), `${kind}: ${said}`);
      }
      // The computed one is marked in the drawing and in words.
      assert.equal(/font-weight="bold"/.test(drawn.svg.match(new RegExp(`<text class="value \\w+" data-value="${value.name.replace(/[()#]/g, '\\$&')}"[^>]*>`))[0]),
        value.role === 'computed', `${kind} ${value.name}`);
      if (value.role === 'computed') assert.ok(drawn.alt.includes(`${said(value)} (computed)`), `${kind}: ${drawn.alt}`);
    }
  }
});

function said(value) {
  return `${value.name} = ${value.text}${value.unit}`;
}

test('a blank is drawn blank and a division by zero as the error, never as a number', () => {
  const drawn = drawFigure(kRecords.vd);
  const labels = labelsOf(drawn.svg);
  assert.deepEqual(labels.find((l) => l.value === 'R2'), { role: 'blank', value: 'R2', text: 'R2 blank' });
  assert.deepEqual(labels.find((l) => l.value === 'Voltage Out'), { role: 'error', value: 'Voltage Out', text: 'Vout: Divide by 0 error' });
  assert.match(drawn.svg, /data-part="R2" stroke-dasharray/);
  assert.doesNotMatch(drawn.svg, /data-part="R1" stroke-dasharray/);
  assert.equal(drawn.caption, 'Voltage In = 12V, Voltage Out: Divide by 0 error, R1 = 10kΩ, R2 blank');
});

test('each circuit says which part is which, and where the output is taken', () => {
  const says = (kind) => drawFigure(kRecords[kind]).alt;
  assert.match(says('vd'), /^Voltage divider: Vin across R1 and R2 in series, R1 on the side of Vin, R2 on the side of ground; Vout is taken across R2\. /);
  assert.match(says('vreg'), /R1 from OUT to ADJ, R2 from ADJ to ground/);
  assert.equal(drawFigure(kRecords.vd).name, 'Voltage divider');
  assert.match(says('led'), /R and the LED in series/);
  assert.match(says('presistor'), /^Resistors in parallel: R1, R2; /);
  assert.match(says('scap'), /^Capacitors in series: C1, C2; /);
  // The divider's parts in their places: R1 above the output's node, R2 below it.
  const svg = drawFigure(kRecords.vd).svg;
  const top = (part) => Number(svg.match(new RegExp(`rotate\\(90 (\\d+) (\\d+)\\)"><polyline [^>]*data-part="${part}"`))[2]);
  assert.ok(top('R1') < top('R2'));
});

test('the texts are written as the program gave them, whatever their characters', () => {
  const record = structuredClone(kRecords.ohmslaw);
  record.values[2].text = '<1,5>';
  const drawn = drawFigure(record);
  assert.ok(drawn.svg.includes('R = &lt;1,5&gt;Ω'));
  assert.ok(drawn.caption.includes('Resistance = <1,5>Ω (computed)'));
});

test('values that no part stands for are listed below the circuit', () => {
  const record = structuredClone(kRecords.vreg);
  record.values.unshift({ name: 'Differnetial Min', text: '3', unit: 'V', role: 'given' });
  const drawn = drawFigure(record);
  assert.ok(labelsOf(drawn.svg).some((l) => l.text === 'Differnetial Min = 3V'));
  assert.match(drawn.svg, /viewBox="0 0 400 299"/);
});

test('the series and parallel pictures have a part for each value', () => {
  for (const kind of ['sresistor', 'presistor', 'scap', 'pcap']) {
    const record = structuredClone(kRecords[kind]);
    for (let i = 3; i <= 7; ++i) record.values.splice(-1, 0, { name: `Value#${i}`, text: `${i}`, unit: 'Ω', role: 'given' });
    const svg = drawFigure(record).svg;
    for (let i = 1; i <= 7; ++i) assert.match(svg, new RegExp(`data-part="Value#${i}"`), `${kind} ${i}`);
    // No value at all: the total alone.
    const none = drawFigure({ kind, values: [{ name: 'Result', text: '', unit: 'Ω', role: 'error' }] });
    assert.deepEqual(labelsOf(none.svg).map((l) => l.text), ['Total: Divide by 0 error']);
  }
});

test('the standard parts table gives each series\' value, error, effect and the bands to buy', () => {
  const table = drawFigure(kRecords.vreg).table;
  assert.match(table, /<caption>Standard parts for R2<\/caption>/);
  assert.match(table, /<th scope="col">Voltage Out<\/th>/);
  const rows = [...table.matchAll(/<tr><th scope="row" rowspan="2">([^<]*)<\/th><td>([^<]*)<\/td><td>([^<]*)<\/td><td>([^<]*)<\/td><\/tr><tr class="bands"><td colspan="3">(.*?)<\/td><\/tr>/g)];
  assert.deepEqual(rows.map((m) => m.slice(1, 5)), [['E12', '680.000 Ω', '-5.556%', '4.792 V'], ['E24', '750.000 Ω', '4.167%', '5.156 V']]);
  assert.match(rows[1][5], /fill="#8e3fd0".*fill="#1f9a3a".*fill="#6b3e1f".*fill="url\(#tarvex-gold\)"/);
  assert.match(rows[1][5], /<span class="band-names">Violet Green Brown Gold<\/span>/);
  assert.equal(drawFigure(kRecords.fuse).table, '');
});

test('the 555\'s pictures say the frequency and the other values the dialogue wrote', () => {
  const drawn = drawFigure(kRecords.astable);
  assert.ok(drawn.alt.startsWith('555 astable output, two periods: high 76.246ms, low 69.315ms, period 145.561ms. '));
  assert.ok(drawn.alt.includes('Frequency = 6.870 Hz (computed)') && drawn.caption.includes('Frequency = 6.870 Hz (computed)'));
  assert.ok(labelsOf(drawn.svg).some((l) => l.text === 'Frequency = 6.870 Hz' && l.role === 'computed'));
  assert.equal(drawFigure({ kind: 'help' }), null);
  assert.equal(drawFigure({ kind: 'toString' }), null);
});
