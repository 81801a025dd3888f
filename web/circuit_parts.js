// The parts a circuit is drawn with, as SVG text: wires, resistors, capacitors, coils, sources,
// an LED, a fuse, ground, boxes for chips, and the labels that carry the program's texts. Each
// part is centred on (x, y); `down` turns a two-legged part upright. Marks take the text's colour
// (currentColor), so that a drawing reads on a dark and on a light page. No DOM, no numbers
// formatted: coordinates only.

export function escapeText(text) {
  return String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
}

const kStroke = 'stroke="currentColor" stroke-width="2.5" fill="none" stroke-linejoin="round" stroke-linecap="round"';

// A polyline through the points [[x, y], ...].
export function wire(...points) {
  return `<polyline ${kStroke} points="${points.map(([x, y]) => `${x},${y}`).join(' ')}"/>`;
}

export function dot(x, y) {
  return `<circle cx="${x}" cy="${y}" r="4" fill="currentColor"/>`;
}

// An open terminal, where a voltage is taken.
export function terminal(x, y) {
  return `<circle cx="${x}" cy="${y}" r="5" fill="none" stroke="currentColor" stroke-width="2.5"/>`;
}

// Rotates a part drawn lying (left to right) about its centre.
const turn = (x, y, down, svg) => (down ? `<g transform="rotate(90 ${x} ${y})">${svg}</g>` : svg);

// `part` names the value the part stands for (data-part), `state` its role (a blank part is
// drawn dashed).
const partAttributes = (part, state) =>
  `data-part="${escapeText(part)}"${state === 'blank' ? ' stroke-dasharray="5 4"' : ''}`;

// A resistor 60 long: leads and a zigzag.
export function resistor(x, y, { down = false, part = '', state = '' } = {}) {
  const zig = [];
  for (let i = 0; i < 6; ++i) zig.push(`${x - 18 + 6 + i * 6},${y + (i % 2 === 0 ? -9 : 9)}`);
  return turn(x, y, down,
    `<polyline ${kStroke} ${partAttributes(part, state)} points="${x - 30},${y} ${x - 18},${y} ${zig.join(' ')} ${x + 18},${y} ${x + 30},${y}"/>`);
}

// A capacitor 60 long: leads and two plates.
export function capacitor(x, y, { down = false, part = '', state = '' } = {}) {
  return turn(x, y, down,
    `<g ${partAttributes(part, state)}>` +
    `<polyline ${kStroke} points="${x - 30},${y} ${x - 5},${y}"/><polyline ${kStroke} points="${x + 5},${y} ${x + 30},${y}"/>` +
    `<polyline ${kStroke} points="${x - 5},${y - 15} ${x - 5},${y + 15}"/><polyline ${kStroke} points="${x + 5},${y - 15} ${x + 5},${y + 15}"/></g>`);
}

// A coil 60 long: four loops.
export function inductor(x, y, { down = false, part = '', state = '' } = {}) {
  let d = `M${x - 30},${y} H${x - 20}`;
  for (let i = 0; i < 4; ++i) d += ` a5,5 0 0 1 10,0`;
  d += ` H${x + 30}`;
  return turn(x, y, down, `<path ${kStroke} ${partAttributes(part, state)} d="${d}"/>`);
}

// A fuse 60 long: a box with the wire through it.
export function fuse(x, y, { part = '', state = '' } = {}) {
  return `<g ${partAttributes(part, state)}><polyline ${kStroke} points="${x - 30},${y} ${x + 30},${y}"/>` +
    `<rect ${kStroke} x="${x - 18}" y="${y - 8}" width="36" height="16"/></g>`;
}

// A source standing upright, 60 tall: a battery's plates (+ at the top), or an AC source's circle
// with a sine.
export function battery(x, y, { part = '', state = '' } = {}) {
  return `<g ${partAttributes(part, state)}><polyline ${kStroke} points="${x},${y - 30} ${x},${y - 6}"/>` +
    `<polyline ${kStroke} points="${x},${y + 6} ${x},${y + 30}"/>` +
    `<polyline ${kStroke} points="${x - 16},${y - 6} ${x + 16},${y - 6}"/>` +
    `<polyline stroke="currentColor" stroke-width="6" points="${x - 8},${y + 6} ${x + 8},${y + 6}"/>` +
    `<text x="${x - 28}" y="${y - 10}" font-size="14" fill="currentColor">+</text></g>`;
}

export function acSource(x, y, { part = '', state = '' } = {}) {
  return `<g ${partAttributes(part, state)}><polyline ${kStroke} points="${x},${y - 30} ${x},${y - 18}"/>` +
    `<polyline ${kStroke} points="${x},${y + 18} ${x},${y + 30}"/><circle ${kStroke} cx="${x}" cy="${y}" r="18"/>` +
    `<path ${kStroke} d="M${x - 10},${y} q5,-12 10,0 t10,0"/></g>`;
}

// An LED pointing down, 60 tall, with its light's arrows.
export function led(x, y, { part = '' } = {}) {
  return `<g data-part="${escapeText(part)}"><polyline ${kStroke} points="${x},${y - 30} ${x},${y + 30}"/>` +
    `<path ${kStroke} d="M${x - 12},${y - 10} H${x + 12} L${x},${y + 10} Z"/>` +
    `<polyline ${kStroke} points="${x - 12},${y + 10} ${x + 12},${y + 10}"/>` +
    `<polyline ${kStroke} points="${x + 16},${y - 2} ${x + 28},${y - 12}"/><polyline ${kStroke} points="${x + 16},${y + 8} ${x + 28},${y - 2}"/>` +
    `<path fill="currentColor" d="M${x + 30},${y - 14} l-8,2 l5,4 z M${x + 30},${y - 4} l-8,2 l5,4 z"/></g>`;
}

export function ground(x, y) {
  return `<polyline ${kStroke} points="${x},${y} ${x},${y + 8}"/>` +
    `<polyline ${kStroke} points="${x - 14},${y + 8} ${x + 14},${y + 8}"/>` +
    `<polyline ${kStroke} points="${x - 9},${y + 13} ${x + 9},${y + 13}"/>` +
    `<polyline ${kStroke} points="${x - 4},${y + 18} ${x + 4},${y + 18}"/>`;
}

// A chip or a load: a box with a name in it.
export function box(x, y, width, height, name, part = name) {
  return `<g data-part="${escapeText(part)}"><rect ${kStroke} x="${x - width / 2}" y="${y - height / 2}" width="${width}" height="${height}" rx="3"/>` +
    `<text x="${x}" y="${y + 5}" font-size="15" text-anchor="middle" fill="currentColor">${escapeText(name)}</text></g>`;
}

// Small text, such as a chip's pin names.
export function note(x, y, text, anchor = 'middle') {
  return `<text x="${x}" y="${y}" font-size="12" text-anchor="${anchor}" fill="currentColor" opacity="0.8">${escapeText(text)}</text>`;
}

// An arrow along a wire or across a part: a current's direction, a voltage taken.
export function arrow(x1, y1, x2, y2) {
  return `<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" stroke="currentColor" stroke-width="1.5" marker-end="url(#tarvex-arrow)"/>`;
}
