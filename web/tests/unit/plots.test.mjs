// The plots beside the circuits, without a browser: the program's texts on the axes and at the
// answer, the answer on the line or its step, the ends each step holds, and nothing drawn for a
// plot that cannot be.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { drawFigure } from '../../figures.js';
import { drawPlot } from '../../plots.js';
import { kRecords } from '../figure_records.mjs';

const kPlotted = ['creact', 'lreact', 'adc', 'amphours'];

// The texts of a plot's SVG by class: [{ cls, text }], unescaped as a browser reads them.
const textsOf = (svg) =>
  [...svg.matchAll(/<text class="([\w-]+)"[^>]*>([^<]*)<\/text>/g)].map((m) => ({
    cls: m[1], text: m[2].replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&'),
  }));

const said = (number) => `${number.text}${number.unit}`;
const numberAttribute = (tag, name) => Number(new RegExp(`${name}="([-\\d.e]+)"`).exec(tag)[1]);

test('each plot writes its ticks and its answer in the program\'s texts, and says them in its text alternative', () => {
  for (const kind of kPlotted) {
    const { plot } = kRecords[kind];
    const drawn = drawFigure(kRecords[kind]);
    const at = drawn.svg.indexOf('<svg class="plot"');
    assert.ok(at > 0, `${kind}: the plot follows the circuit`);
    const svg = drawn.svg.slice(at);
    assert.ok(svg.includes(`role="img" aria-label="${drawn.plot}"><title>${drawn.plot}</title>`), kind);
    const texts = textsOf(svg);
    const ticks = texts.filter((t) => t.cls === 'tick').map((t) => t.text);
    for (const tick of [...plot.x.ticks, ...plot.y.ticks]) assert.ok(ticks.includes(said(tick)), `${kind}: ${said(tick)} in ${ticks}`);
    const answer = `${said(plot.mark.xText)}, ${said(plot.mark.yText)}`;
    assert.deepEqual(texts.filter((t) => t.cls === 'plot-answer').map((t) => t.text), [answer], kind);
    // Its meaning in words: the axes, their ranges and the answer, in the same texts.
    for (const part of [plot.x.name, plot.y.name, said(plot.x.ticks[0]), said(plot.x.ticks.at(-1)),
      said(plot.y.ticks[0]), said(plot.y.ticks.at(-1)), said(plot.mark.xText), said(plot.mark.yText)]) {
      assert.ok(drawn.plot.includes(part), `${kind}: ${part} in ${drawn.plot}`);
    }
  }
  assert.match(drawFigure(kRecords.creact).plot, /^Plot of reactance against frequency on logarithmic scales: /);
  assert.match(drawFigure(kRecords.adc).plot,
    /; code 128 from 2\.510 V included to 2\.529 V not included; .*\. The answer: Input voltage 2\.510 V, Code 128$/);
});

test('the answer is marked on the line, straight on logarithmic scales', () => {
  for (const kind of ['creact', 'lreact', 'amphours']) {
    const { svg } = drawPlot(kRecords[kind].plot);
    const line = /<polyline class="plot-line"[^>]* points="([^"]*)"/.exec(svg)[1].split(' ').map((p) => p.split(',').map(Number));
    const ring = /<circle class="plot-mark"[^>]*>/.exec(svg)[0];
    const [x, y] = [numberAttribute(ring, 'cx'), numberAttribute(ring, 'cy')];
    const [[x1, y1], [x2, y2]] = line;
    assert.ok(x > x1 && x < x2, kind);
    assert.ok(Math.abs(y1 + ((x - x1) / (x2 - x1)) * (y2 - y1) - y) < 0.1, `${kind}: ${x},${y} off ${line}`);
  }
});

test('a staircase shows which end of each step holds its code, and the answer on its step', () => {
  const plot = structuredClone(kRecords.adc.plot);
  // Code 0 open at both ends, as a truncation towards zero gives it, and a negative code closed at
  // its upper end.
  plot.steps = [
    { from: -2, to: -1, level: -1, holdsFrom: false, holdsTo: true },
    { from: -1, to: 1, level: 0, holdsFrom: false, holdsTo: false },
    { from: 1, to: 2, level: 1, holdsFrom: true, holdsTo: false },
  ];
  plot.x = { ...plot.x, from: -2, to: 2, ticks: [-2, -1, 1, 2].map((at) => ({ at, text: `v${at}`, unit: 'V' })) };
  plot.y = { ...plot.y, from: -1.5, to: 1.5, ticks: [-1, 0, 1].map((at) => ({ at, text: `${at}`, unit: '' })) };
  plot.mark = { x: 1, y: 1, xText: { text: '1', unit: 'V' }, yText: { text: '1', unit: '' } };
  const { svg, alt } = drawPlot(plot);
  const ends = [...svg.matchAll(/<circle class="(held|open)" data-holds="(true|false)"[^>]*>/g)].map((m) => m[1]);
  assert.deepEqual(ends, ['open', 'held', 'open', 'open', 'held', 'open']);
  assert.match(alt, /code -1 from v-2V not included to v-1V included; code 0 from v-1V not included to v1V not included; code 1 from v1V included to v2V not included/);
  // The answer's ring on the dot where its step starts.
  const ring = /<circle class="plot-mark"[^>]*>/.exec(svg)[0];
  const held = [...svg.matchAll(/<circle class="held"[^>]*>/g)].at(-1)[0];
  assert.equal(numberAttribute(ring, 'cx'), numberAttribute(held, 'cx'));
  assert.equal(numberAttribute(ring, 'cy'), numberAttribute(held, 'cy'));
});

test('crowded tick labels take two rows, and one with no room on either is left out', () => {
  const plot = structuredClone(kRecords.creact.plot);
  const rows = (svg) => new Set([...svg.matchAll(/<text class="tick" x="[^"]*" y="([\d.]+)"[^>]*text-anchor="(?:start|middle|end)"/g)]
    .map((m) => m[1]).filter((y) => Number(y) > 220));
  assert.equal(rows(drawPlot(plot).svg).size, 2);
  plot.x.ticks = plot.x.ticks.map((tick) => ({ ...tick, text: `-19,607,843,137.255${tick.text}` }));
  const texts = textsOf(drawPlot(plot).svg).filter((t) => t.text.startsWith('-19,'));
  assert.ok(texts.length >= 2 && texts.length < plot.x.ticks.length, `${texts.length}`);
});

test('the texts are written as the program gave them, whatever their characters', () => {
  const plot = structuredClone(kRecords.amphours.plot);
  plot.y.ticks[0].text = '<0 "days">';
  plot.mark.yText.text = 'a & b';
  const { svg, alt } = drawPlot(plot);
  assert.ok(textsOf(svg).some((t) => t.text === '<0 "days">'));
  assert.ok(textsOf(svg).some((t) => t.text === '100mA, a & b'));
  assert.ok(alt.endsWith('Running time a & b'));
});

test('nothing is plotted where the record has no plot or one that cannot be drawn, and the circuit stays', () => {
  const broken = (change) => {
    const plot = structuredClone(kRecords.creact.plot);
    change(plot);
    return plot;
  };
  for (const plot of [
    undefined, null, {},
    broken((p) => delete p.mark),
    broken((p) => (p.mark.y = null)),
    broken((p) => (p.x.from = 0)),
    broken((p) => (p.y.to = p.y.from)),
    broken((p) => (p.points = [p.points[0]])),
    broken((p) => (p.points[1].y = 'NaN')),
    broken((p) => (p.x.ticks = [])),
  ]) {
    assert.equal(drawPlot(plot), null, JSON.stringify(plot));
    const drawn = drawFigure({ ...kRecords.creact, plot });
    assert.ok(drawn.svg.startsWith('<svg') && !drawn.svg.includes('class="plot"'));
    assert.equal(drawn.plot, null);
  }
  // A command without a plot (an error, a blank): its circuit alone.
  assert.equal(drawFigure(kRecords.vd).plot, null);
});
