// The drawings: plain SVG, as text, from the records the program reports after a command's
// answer. No DOM here, so that the tests run under Node.
//
// A record, as the program hands it over (JSON, parsed; null: nothing to show):
//   { kind: the command word ('ohmslaw', 'vd', ... 'vreg'),
//     values: [{ name: 'Voltage', text: '12', unit: 'V', role: 'given' | 'computed' | 'blank' | 'error' }, ...],
//     standard: [{ of: 'Resistance', series: 'E12', text: '150.000', unit: 'Ω', error: '0.000', errorUnit: '%',
//                  effect: { name: 'Current', text: '20.000m', unit: 'A' }, bands: [{ color: 1, name: 'Brown' }, ...] }] }
// and for the colour code and the 555 their own fields besides:
//   { kind: 'rcode', bands: [{ color: 4, name: 'Yellow' }, ...],
//     resistance: { text: '4.700k', unit: 'Ω' }, tolerance: { text: '5', unit: '%' } }
//   { kind: 'astable', high: { seconds: 0.076246, text: '76.246m', unit: 's' },
//     low: { seconds, text, unit }, period: { text, unit } }
//   { kind: 'mono', pulse: { seconds: 1.1, text: '1.100 ', unit: 's' } }
// and for the reactances, the converter and the battery, where the answer can be plotted, a plot
// (plots.js describes it) drawn below the circuit:
//   { kind: 'creact', values, standard, plot: { x, y, points, steps, mark } }
// Every number the drawing says is a text the program wrote, in the dialogue's characters (its
// separators, its prefix letter, a blank where there is none), followed by its unit; the seconds
// only give the drawing its scale. Nothing here formats a number.

import { escapeText } from './circuit_parts.js';
import { Values, kCircuits, label, valueText } from './circuits.js';
import { drawPlot } from './plots.js';

// Screen colours of the twelve band colours, by key value (0 black to 9 white, 10 gold, 11
// silver): brown, red and orange far apart in hue and lightness; gold and silver as gradients of
// a metal's sheen (their ids are in kDefinitions).
export const kBandPaints = [
  '#141414', // Black
  '#6b3e1f', // Brown
  '#d0201c', // Red
  '#ff8c1a', // Orange
  '#f7dc11', // Yellow
  '#1f9a3a', // Green
  '#2466d8', // Blue
  '#8e3fd0', // Violet
  '#8a8a8a', // Gray
  '#fafafa', // White
  'url(#tarvex-gold)',
  'url(#tarvex-silver)',
];

const kDefinitions =
  '<defs>' +
  '<linearGradient id="tarvex-gold" x1="0" y1="0" x2="0" y2="1">' +
  '<stop offset="0" stop-color="#9c7412"/><stop offset="0.35" stop-color="#f6dc86"/>' +
  '<stop offset="0.6" stop-color="#c9a032"/><stop offset="1" stop-color="#8a650c"/>' +
  '</linearGradient>' +
  '<linearGradient id="tarvex-silver" x1="0" y1="0" x2="0" y2="1">' +
  '<stop offset="0" stop-color="#7f8488"/><stop offset="0.35" stop-color="#eef0f2"/>' +
  '<stop offset="0.6" stop-color="#b4b9bd"/><stop offset="1" stop-color="#6f7478"/>' +
  '</linearGradient>' +
  '<marker id="tarvex-arrow" viewBox="0 0 10 10" refX="10" refY="5" markerWidth="7" markerHeight="7" ' +
  'orient="auto-start-reverse"><path d="M0,0 L10,5 L0,10 z" fill="currentColor"/></marker>' +
  '</defs>';

// A number as the program wrote it, with its unit: "76.246ms", "1.100 s", "4.700kΩ".
const said = (number) => `${number.text}${number.unit}`;

function svgOpen(width, height, alt) {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" font-family="system-ui, sans-serif" role="img" ` +
    `aria-label="${escapeText(alt)}"><title>${escapeText(alt)}</title>${kDefinitions}`
  );
}

// Where the bands sit on a body 630 units long (a quarter-watt part's 6.3 mm): caps 120 long at
// both ends, the neck between. The first band on the left cap, the other digits and the multiplier
// on the neck at even gaps, the tolerance band set apart on the right cap.
const kCap = 120;
const kBandLayouts = {
  4: { lefts: [60, 150, 240, 520], width: 50 },
  5: { lefts: [60, 142, 224, 306, 530], width: 42 },
};

// A decoded colour code drawn as a resistor: leads, a body with its end caps, the bands.
export function drawResistor({ bands, resistance, tolerance }) {
  const layout = kBandLayouts[bands.length];
  if (!layout) return null;
  const value = `${said(resistance)}, ±${said(tolerance)}`;
  const alt = `${bands.map((band) => band.name).join(', ')}: ${value}`;
  const left = 130;
  const length = 630;
  const right = left + length;
  const middle = 100;
  const [top, bottom, neckTop, neckBottom] = [middle - 62, middle + 62, middle - 50, middle + 50];
  let svg = svgOpen(890, 200, alt);
  svg += `<line x1="10" y1="${middle}" x2="880" y2="${middle}" stroke="#b9bec2" stroke-width="10" stroke-linecap="round"/>`;
  svg +=
    `<path data-part="body" fill="#d8c49a" stroke="#6a5a3c" stroke-width="3" d="` +
    `M${left + 40},${top} C${left},${top} ${left},${bottom} ${left + 40},${bottom} ` +
    `L${left + kCap},${bottom} C${left + kCap + 10},${bottom} ${left + kCap + 10},${neckBottom} ${left + kCap + 20},${neckBottom} ` +
    `L${right - kCap - 20},${neckBottom} C${right - kCap - 10},${neckBottom} ${right - kCap - 10},${bottom} ${right - kCap},${bottom} ` +
    `L${right - 40},${bottom} C${right},${bottom} ${right},${top} ${right - 40},${top} ` +
    `L${right - kCap},${top} C${right - kCap - 10},${top} ${right - kCap - 10},${neckTop} ${right - kCap - 20},${neckTop} ` +
    `L${left + kCap + 20},${neckTop} C${left + kCap + 10},${neckTop} ${left + kCap + 10},${top} ${left + kCap},${top} z"/>`;
  bands.forEach((band, i) => {
    const at = layout.lefts[i];
    // A band on a cap is as tall as the cap.
    const half = at < kCap || at > length - kCap ? 60 : 48;
    svg +=
      `<rect data-band="${escapeText(band.name)}" x="${left + at}" y="${middle - half}" width="${layout.width}" ` +
      `height="${2 * half}" fill="${kBandPaints[band.color]}" stroke="#505356" stroke-width="3"/>`;
  });
  svg += '</svg>';
  return { svg, alt, caption: value, name: 'Resistor' };
}

// The wave's levels and how wide two periods are drawn.
const kWaveLeft = 20;
const kWaveWidth = 380;
const kWaveBox = 420;

function dimension(part, x1, x2, y, label) {
  // A label stays inside the drawing when its line is short and near an edge.
  const labelX = Math.min(Math.max((x1 + x2) / 2, 75), kWaveBox - 75);
  return (
    `<line data-part="${part}" x1="${x1}" y1="${y}" x2="${x2}" y2="${y}" stroke="currentColor" stroke-width="1.5" ` +
    `marker-start="url(#tarvex-arrow)" marker-end="url(#tarvex-arrow)"/>` +
    `<text x="${labelX}" y="${y - 6}" text-anchor="middle" font-size="17" fill="currentColor">${escapeText(label)}</text>`
  );
}

function guide(x, y1, y2) {
  return `<line x1="${x}" y1="${y1}" x2="${x}" y2="${y2}" stroke="currentColor" stroke-width="0.75" stroke-dasharray="3 3" opacity="0.6"/>`;
}

const isDrawable = (time) => Number.isFinite(time?.seconds) && time.seconds > 0;

// A 555's values (the frequency, which its dialogue prints first, among them), one to a line
// below its wave from `top`, and in words after the wave's: { svg, height, alt, caption }.
function belowTheWave(values, top, { alt, caption }) {
  const list = Array.isArray(values) ? values : [];
  if (list.length === 0) return { svg: '', height: 0, alt, caption };
  const said = valuesSaid(list);
  return { svg: listed(list, top), height: 22 * list.length, alt: `${alt}. ${said}`, caption: `${caption}. ${said}` };
}

// Two periods of a 555 astable's output, to scale, with the high and low times and the period.
export function drawAstable({ high, low, period, values, standard }) {
  if (!isDrawable(high) || !isDrawable(low)) return null;
  const scale = kWaveWidth / (2 * (high.seconds + low.seconds));
  const highWidth = high.seconds * scale;
  const lowWidth = low.seconds * scale;
  const [highY, lowY] = [70, 125];
  const x = [kWaveLeft];
  for (const width of [highWidth, lowWidth, highWidth, lowWidth]) x.push(x.at(-1) + width);
  const below = belowTheWave(values, 240, {
    alt: `555 astable output, two periods: high ${said(high)}, low ${said(low)}, period ${said(period)}`,
    caption: `High ${said(high)}, low ${said(low)}, period ${said(period)}`,
  });
  let svg = svgOpen(kWaveBox, 225 + below.height, below.alt);
  svg +=
    `<path data-part="wave" class="wave" fill="none" stroke="#7cc4ff" stroke-width="3" stroke-linejoin="miter" d="` +
    `M${x[0] - 15},${lowY} H${x[0]} V${highY} H${x[1]} V${lowY} H${x[2]} V${highY} H${x[3]} V${lowY} H${x[4]}"/>`;
  svg += guide(x[0], 30, 215) + guide(x[1], 30, 165) + guide(x[2], highY, 215);
  svg += dimension('high', x[0], x[1], 45, `high ${said(high)}`);
  svg += dimension('low', x[1], x[2], 160, `low ${said(low)}`);
  svg += dimension('period', x[0], x[2], 210, `period ${said(period)}`);
  svg += `${below.svg}</svg>`;
  return { svg, alt: below.alt, caption: below.caption, table: standardTable(standard), name: '555 astable output' };
}

// A monostable's trigger and its output pulse, with the pulse's width.
export function drawMonostable({ pulse, values, standard }) {
  if (!isDrawable(pulse)) return null;
  const start = 80;
  const end = start + 280;
  const below = belowTheWave(values, 265, {
    alt: `Monostable: a trigger, then an output pulse of ${said(pulse)}`,
    caption: `Pulse ${said(pulse)}`,
  });
  let svg = svgOpen(kWaveBox, 250 + below.height, below.alt);
  svg += `<text x="2" y="58" font-size="16" fill="currentColor">trigger</text>`;
  svg += `<text x="2" y="168" font-size="16" fill="currentColor">output</text>`;
  svg +=
    `<path data-part="trigger" class="trigger" fill="none" stroke="#f0b860" stroke-width="3" ` +
    `d="M62,40 H${start} V80 H${start + 10} V40 H${kWaveBox - 10}"/>`;
  svg +=
    `<path data-part="output" class="wave" fill="none" stroke="#7cc4ff" stroke-width="3" ` +
    `d="M62,190 H${start} V130 H${end} V190 H${kWaveBox - 10}"/>`;
  svg += guide(start, 30, 235) + guide(end, 110, 235);
  svg += dimension('pulse', start, end, 225, `pulse ${said(pulse)}`);
  svg += `${below.svg}</svg>`;
  return { svg, alt: below.alt, caption: below.caption, table: standardTable(standard), name: 'Monostable' };
}

// The values of a record in words, in the dialogue's order: "Voltage = 12V, Resistance =
// 600.000 Ω (computed), R2 blank".
export function valuesSaid(values) {
  return (Array.isArray(values) ? values : [])
    .map((value) => `${valueText(value.name, value)}${value.role === 'computed' ? ' (computed)' : ''}`)
    .join(', ');
}

// Values no part of the drawing stands for, one to a line below it, from `top`.
function listed(values, top) {
  return values.map((value, i) => label(10, top + 22 * i, value.name, value)).join('');
}

// A command's circuit, its values, the plot of its answer where it has one, and the standard
// parts to buy.
function drawCircuit(record) {
  const values = new Values(record.values);
  const circuit = kCircuits[record.kind](values);
  const rest = values.unused();
  const height = circuit.height + (rest.length > 0 ? 12 + 22 * rest.length : 0);
  const said = valuesSaid(record.values);
  const alt = `${circuit.says}. ${said}`;
  const plot = drawPlot(record.plot);
  const svg = `${svgOpen(circuit.width, height, alt)}${circuit.body}${listed(rest, circuit.height + 16)}</svg>${plot?.svg ?? ''}`;
  return { svg, alt, caption: said, table: standardTable(record.standard), name: circuit.says.split(':')[0], plot: plot?.alt ?? null };
}

// The bands of a part to buy, as swatches; their names are said beside them.
function swatches(bands) {
  const rects = bands
    .map((band, i) => `<rect x="${2 + 16 * i}" y="2" width="12" height="20" fill="${kBandPaints[band.color] ?? 'none'}" stroke="#505356" stroke-width="1.5"/>`)
    .join('');
  return `<svg class="swatches" viewBox="0 0 ${4 + 16 * bands.length} 24" width="${4 + 16 * bands.length}" height="24" aria-hidden="true">${rects}</svg>`;
}

// The nearest standard values (E12, E24, E96) of each computed resistance, as an HTML table: the
// value, its deviation, what the circuit then does, and the colour code of the part to buy.
export function standardTable(standard) {
  if (!Array.isArray(standard) || standard.length === 0) return '';
  const groups = new Map();
  for (const part of standard) {
    if (!groups.has(part.of)) groups.set(part.of, []);
    groups.get(part.of).push(part);
  }
  let html = '';
  for (const [of, parts] of groups) {
    const effect = parts.find((part) => part.effect)?.effect?.name;
    const columns = effect ? 4 : 3;
    html += `<table class="standard"><caption>Standard parts for ${escapeText(of)}</caption><thead><tr>` +
      `<th scope="col">Series</th><th scope="col">Value</th><th scope="col">Error</th>` +
      (effect ? `<th scope="col">${escapeText(effect)}</th>` : '') + '</tr></thead>';
    // Each series: its value, error and effect, and below them the bands of the part to buy.
    for (const part of parts) {
      const bands = Array.isArray(part.bands) ? part.bands : [];
      html += `<tbody><tr><th scope="row" rowspan="2">${escapeText(part.series)}</th><td>${escapeText(`${part.text}${part.unit}`)}</td>` +
        `<td>${escapeText(`${part.error}${part.errorUnit}`)}</td>` +
        (effect ? `<td>${part.effect ? escapeText(`${part.effect.text}${part.effect.unit}`) : ''}</td>` : '') + '</tr>' +
        `<tr class="bands"><td colspan="${columns - 1}">${swatches(bands)} <span class="band-names">` +
        `${escapeText(bands.map((band) => band.name).join(' '))}</span></td></tr></tbody>`;
    }
    html += '</table>';
  }
  return html;
}

// The drawing of a record the program reported: {svg, alt, caption, table, name (what it is, in a
// few words), plot (the plot's text alternative, or null)}, or null for nothing
// to draw (null itself, a code that did not decode, times that cannot be drawn to scale, a
// command without a picture).
export function drawFigure(figure) {
  const kind = figure?.kind;
  if (kind === 'resistor' || kind === 'rcode') return drawResistor(figure);
  if (kind === 'astable') return drawAstable(figure);
  if (kind === 'monostable' || kind === 'mono') return drawMonostable(figure);
  if (Object.hasOwn(kCircuits, kind ?? '')) return drawCircuit(figure);
  return null;
}
