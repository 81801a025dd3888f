// The plots beside a circuit, as SVG text: a reactance or a battery's running time on log-log
// scales, a converter's codes as a staircase. Each comes from the record's `plot` field:
//   { x: { name: 'Frequency', scale: 'log' | 'linear', from: 10, to: 100000,
//          ticks: [{ at: 10, text: '10.000 ', unit: 'Hz' }, ...] },
//     y: { ...the same },
//     points: [{ x, y }, ...],                     a line through them, straight on the scales
//     steps: [{ from, to, level, holdsFrom, holdsTo }, ...],   or a staircase
//     mark: { x, y, xText: { text, unit }, yText: { text, unit } } }   the answer
// The doubles only place the marks; every text is one the program wrote (a tick's, the answer's),
// and the words around them are the page's. No DOM, no number formatted.

import { escapeText } from './circuit_parts.js';

const kWidth = 400;
const kTop = 34;
const kBottom = 210;
const kRight = 388;
const kFont = 12;
// A label's width, roughly: to leave the tick labels room, never to write them.
const widthOf = (text) => 0.62 * kFont * [...text].length;

const said = (number) => `${number.text}${number.unit}`;
const isNumber = (value) => typeof value === 'number' && Number.isFinite(value);

function isAxis(axis) {
  if (!axis || !isNumber(axis.from) || !isNumber(axis.to) || !(axis.from < axis.to)) return false;
  if (axis.scale === 'log' && !(axis.from > 0)) return false;
  return Array.isArray(axis.ticks) && axis.ticks.length > 0 && axis.ticks.every((tick) => isNumber(tick.at));
}

// Where a value of the axis goes between `low` and `high` (screen units).
function placer(axis, low, high) {
  const scaled = axis.scale === 'log' ? Math.log10 : (value) => value;
  const [from, to] = [scaled(axis.from), scaled(axis.to)];
  return (value) => low + ((scaled(value) - from) / (to - from)) * (high - low);
}

const round = (value) => Math.round(value * 100) / 100;

// The tick's text at `at`, if there is one: the steps' ends are ticks.
const tickAt = (axis, at) => axis.ticks.find((tick) => tick.at === at);

// What the plot shows, in words with the program's texts.
function plotSaid(plot) {
  const { x, y, mark } = plot;
  const range = (axis) => `${axis.name} from ${said(axis.ticks[0])} to ${said(axis.ticks.at(-1))}`;
  const scales = x.scale === 'log' && y.scale === 'log' ? ' on logarithmic scales' : '';
  let text = `Plot of ${y.name.toLowerCase()} against ${x.name.toLowerCase()}${scales}: ${range(x)}, ${range(y)}`;
  if (plot.steps.length > 0) {
    const end = (at, holds) => {
      const tick = tickAt(x, at);
      return tick ? ` ${said(tick)} ${holds ? 'included' : 'not included'}` : '';
    };
    text += '; ' + plot.steps.map((step) => {
      const level = tickAt(y, step.level);
      return `code ${level ? level.text : ''} from${end(step.from, step.holdsFrom)} to${end(step.to, step.holdsTo)}`;
    }).join('; ');
  }
  return `${text}. The answer: ${x.name} ${said(mark.xText)}, ${y.name} ${said(mark.yText)}`;
}

// The x axis's labels, on two rows where one has no room for them all; a label with no room on
// its row either is left out (the text alternative says the range).
function xLabels(x, place) {
  const labels = x.ticks.map((tick, i) => {
    const [at, text, width] = [place(tick.at), said(tick), widthOf(said(tick))];
    const anchor = i === 0 ? 'start' : i === x.ticks.length - 1 ? 'end' : 'middle';
    const from = anchor === 'start' ? at : anchor === 'end' ? at - width : at - width / 2;
    return { at, text, anchor, from, to: from + width };
  });
  const clear = (step) => labels.every((label, i) => i < step || labels[i - step].to + 6 <= label.from);
  const rows = clear(1) ? 1 : 2;
  const ends = [-Infinity, -Infinity];
  let svg = '';
  labels.forEach((label, i) => {
    const row = i % rows;
    if (label.from < ends[row] + 6) return;
    ends[row] = label.to;
    svg += `<text class="tick" x="${round(label.at)}" y="${kBottom + 16 + 15 * row}" font-size="${kFont}" ` +
      `text-anchor="${label.anchor}" fill="currentColor">${escapeText(label.text)}</text>`;
  });
  return svg;
}

// A staircase: each step's level over its inputs, a rise between neighbours, a filled dot at the
// end a step holds and an open one where it does not.
function staircase(steps, px, py) {
  let svg = '';
  steps.forEach((step, i) => {
    const [x1, x2, y] = [round(px(step.from)), round(px(step.to)), round(py(step.level))];
    svg += `<line class="plot-line" x1="${x1}" y1="${y}" x2="${x2}" y2="${y}" stroke="#7cc4ff" stroke-width="3"/>`;
    const next = steps[i + 1];
    if (next && next.from === step.to) {
      svg += `<line x1="${x2}" y1="${y}" x2="${x2}" y2="${round(py(next.level))}" stroke="currentColor" stroke-width="1" stroke-dasharray="3 3" opacity="0.6"/>`;
    }
    for (const [at, holds] of [[x1, step.holdsFrom], [x2, step.holdsTo]]) {
      svg += `<circle class="${holds ? 'held' : 'open'}" data-holds="${holds}" cx="${at}" cy="${y}" r="4" stroke="#7cc4ff" stroke-width="2" fill="${holds ? '#7cc4ff' : '#1b1d1e'}"/>`;
    }
  });
  return svg;
}

// The plot of a record's `plot` field: { svg, alt }, or null where it cannot be drawn.
export function drawPlot(plot) {
  if (!plot || !isAxis(plot.x) || !isAxis(plot.y)) return null;
  const points = Array.isArray(plot.points) ? plot.points : [];
  const steps = Array.isArray(plot.steps) ? plot.steps : [];
  const { mark } = plot;
  if (!mark || !isNumber(mark.x) || !isNumber(mark.y) || (points.length < 2 && steps.length === 0)) return null;
  if (!points.every((p) => isNumber(p.x) && isNumber(p.y)) || !steps.every((s) => isNumber(s.from) && isNumber(s.to) && isNumber(s.level))) return null;
  const shown = { ...plot, points, steps };
  const alt = plotSaid(shown);
  // The y axis's labels to the left of the plot, as wide as the widest.
  const left = Math.min(8 + Math.max(...plot.y.ticks.map((tick) => widthOf(said(tick)))), 150);
  const px = placer(plot.x, left, kRight);
  const py = placer(plot.y, kBottom, kTop);
  const height = kBottom + 62;
  let svg = `<svg class="plot" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${kWidth} ${height}" font-family="system-ui, sans-serif" ` +
    `role="img" aria-label="${escapeText(alt)}"><title>${escapeText(alt)}</title>`;
  svg += `<text class="axis-name" x="4" y="${kTop - 14}" font-size="13" fill="currentColor">${escapeText(plot.y.name)}</text>`;
  for (const tick of plot.x.ticks) {
    const at = round(px(tick.at));
    svg += `<line x1="${at}" y1="${kTop}" x2="${at}" y2="${kBottom}" stroke="currentColor" stroke-width="0.75" opacity="0.3"/>`;
  }
  for (const tick of plot.y.ticks) {
    const at = round(py(tick.at));
    svg += `<line x1="${left}" y1="${at}" x2="${kRight}" y2="${at}" stroke="currentColor" stroke-width="0.75" opacity="0.3"/>` +
      `<text class="tick" x="${left - 6}" y="${at + 4}" font-size="${kFont}" text-anchor="end" fill="currentColor">${escapeText(said(tick))}</text>`;
  }
  svg += `<rect x="${left}" y="${kTop}" width="${round(kRight - left)}" height="${kBottom - kTop}" fill="none" stroke="currentColor" stroke-width="1.5"/>`;
  svg += xLabels(plot.x, px);
  svg += `<text class="axis-name" x="${round((left + kRight) / 2)}" y="${height - 4}" font-size="13" text-anchor="middle" fill="currentColor">${escapeText(plot.x.name)}</text>`;
  if (steps.length > 0) {
    svg += staircase(steps, px, py);
  } else {
    svg += `<polyline class="plot-line" fill="none" stroke="#7cc4ff" stroke-width="3" points="${points.map((p) => `${round(px(p.x))},${round(py(p.y))}`).join(' ')}"/>`;
  }
  // The answer: a ring on the line, and its texts above the plot's right corner beside a ring.
  const label = `${said(mark.xText)}, ${said(mark.yText)}`;
  svg += `<circle class="plot-mark" cx="${round(px(mark.x))}" cy="${round(py(mark.y))}" r="7" fill="none" stroke="currentColor" stroke-width="2.5"/>`;
  svg += `<circle cx="${round(kRight - widthOf(label) * 1.2 - 14)}" cy="${kTop - 19}" r="6" fill="none" stroke="currentColor" stroke-width="2.5"/>`;
  svg += `<text class="plot-answer" x="${kRight}" y="${kTop - 14}" font-size="14" font-weight="bold" text-anchor="end" ` +
    `fill="currentColor">${escapeText(label)}</text>`;
  svg += '</svg>';
  return { svg, alt };
}
