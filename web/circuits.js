// The circuit that each command's formula assumes, drawn from the program's record: which part
// is R1 and which R2, where an output is taken, what is in series with what. Each part is
// labelled with the text the dialogue showed for its value and its unit; a computed value is
// marked (bold, in the accent colour, and said so in the text alternative), a value left blank
// is drawn as blank and a division by zero as the error it was. No number is formatted here.
//
// A circuit is { width, height, body, says }: `says` tells in words what the circuit is.

import { acSource, arrow, battery, box, capacitor, dot, escapeText, fuse, ground, inductor, led, note, resistor, terminal, wire } from './circuit_parts.js';

// The values of a record, looked up by the names the dialogue gives them. A name may be asked for
// under several spellings (a prompt's and its result line's); the last value of that name counts,
// as a result comes after its prompt. Values no part stands for are listed under the circuit.
export class Values {
  #values;
  #used = new Set();

  constructor(values) {
    this.#values = Array.isArray(values) ? values : [];
  }

  find(...names) {
    const wanted = names.map((name) => name.toLowerCase());
    for (let i = this.#values.length - 1; i >= 0; --i) {
      if (wanted.includes(String(this.#values[i].name).toLowerCase())) {
        this.#used.add(i);
        return this.#values[i];
      }
    }
    return null;
  }

  // Every value whose name matches `pattern`, in order (Value#1, Value#2 ...).
  all(pattern) {
    return this.#values.flatMap((value, i) => {
      if (!pattern.test(value.name)) return [];
      this.#used.add(i);
      return [value];
    });
  }

  unused() {
    return this.#values.filter((_, i) => !this.#used.has(i));
  }
}

// What a label says of a value: "R1 = 10kΩ", "R2 blank", "Vout: Divide by 0 error".
export function valueText(symbol, value) {
  if (!value) return symbol;
  if (value.role === 'blank') return `${symbol} blank`;
  if (value.role === 'error') return `${symbol}: Divide by 0 error`;
  return `${symbol} = ${value.text}${value.unit}`;
}

// A value's label at (x, y); `anchor` as SVG's text-anchor.
// An error takes two lines, the symbol's and the error's.
export function label(x, y, symbol, value, anchor = 'start') {
  const role = value?.role ?? 'missing';
  const weight = role === 'computed' ? ' font-weight="bold"' : '';
  const style = role === 'blank' ? ' font-style="italic"' : '';
  const text = valueText(symbol, value);
  const lines = role === 'error'
    ? text.split(/(?<=:) /).map((line, i) => `<tspan x="${x}"${i > 0 ? ' dy="18"' : ''}>${escapeText(line)}</tspan>`).join('')
    : escapeText(text);
  return `<text class="value ${role}" data-value="${escapeText(value?.name ?? symbol)}" x="${x}" y="${y}" font-size="16" ` +
    `text-anchor="${anchor}" fill="currentColor"${weight}${style}>${lines}</text>`;
}

const state = (value) => value?.role ?? '';

// A source on the left, one part on the right, in one loop: Ohm's law, the reactances.
function loop({ source, part, sourceLabel, partLabels, current }) {
  let body = source(80, 125) + wire([80, 95], [80, 50], [240, 50], [240, 95]) + part(240, 125) +
    wire([240, 155], [240, 200], [80, 200], [80, 155]);
  body += label(100, 130, ...sourceLabel);
  partLabels.forEach((args, i) => (body += label(258, 120 + 25 * i, ...args)));
  if (current) body += arrow(120, 38, 200, 38) + label(160, 28, ...current, 'middle');
  return { width: 400, height: 220, body };
}

function ohmslaw(v) {
  const r = v.find('Resistance', 'R');
  return {
    ...loop({
      source: (x, y) => battery(x, y, { part: 'Voltage' }),
      part: (x, y) => resistor(x, y, { down: true, part: 'Resistance', state: state(r) }),
      sourceLabel: ['V', v.find('Voltage', 'V')],
      partLabels: [['R', r], ['P', v.find('Power', 'P')]],
      current: ['I', v.find('Current', 'Curent', 'I')],
    }),
    says: 'Ohm\'s law: the voltage V across the resistance R drives the current I through it, which takes the power P',
  };
}

function reactance(v, { capacitive }) {
  const symbol = capacitive ? 'Xc' : 'Xl';
  const value = capacitive ? v.find('Capacitance', 'C') : v.find('Inductance', 'L');
  const part = capacitive ? capacitor : inductor;
  return {
    ...loop({
      source: (x, y) => acSource(x, y, { part: 'Frequency' }),
      part: (x, y) => part(x, y, { down: true, part: capacitive ? 'Capacitance' : 'Inductance', state: state(value) }),
      sourceLabel: ['f', v.find('Frequency', 'f')],
      partLabels: [[capacitive ? 'C' : 'L', value], [symbol, v.find(`Reactance(${symbol})`, 'Reactance', symbol)]],
    }),
    says: capacitive
      ? 'Capacitive reactance: an AC source of frequency f across the capacitance C, whose reactance is Xc = 1 / (2π f C)'
      : 'Inductive reactance: an AC source of frequency f across the inductance L, whose reactance is Xl = 2π f L',
  };
}

function divider(v) {
  const [r1, r2] = [v.find('R1'), v.find('R2')];
  let body = battery(50, 135, { part: 'Voltage In' }) + wire([50, 105], [50, 40], [220, 40], [220, 60]);
  body += resistor(220, 90, { down: true, part: 'R1', state: state(r1) }) + wire([220, 120], [220, 140]) + dot(220, 140);
  body += resistor(220, 170, { down: true, part: 'R2', state: state(r2) }) + wire([220, 200], [220, 230]);
  body += wire([50, 165], [50, 230], [370, 230]) + dot(220, 230) + ground(135, 230);
  body += wire([220, 140], [370, 140]) + terminal(370, 140) + terminal(370, 230) + arrow(370, 220, 370, 152);
  body += label(68, 140, 'Vin', v.find('Voltage In', 'Vin'));
  body += label(202, 95, 'R1', r1, 'end') + label(202, 180, 'R2', r2, 'end');
  body += label(232, 110, 'Vout', v.find('Voltage Out', 'Vout'));
  return {
    width: 400, height: 260, body,
    says: 'Voltage divider: Vin across R1 and R2 in series, R1 on the side of Vin, R2 on the side of ground; Vout is taken across R2',
  };
}

// The values of a series or parallel list, and their combination ("Result").
function combination(v, { part, symbol, unit, parallel }) {
  const values = v.all(/^Value#\d+$/);
  const result = v.find('Result');
  const name = (i) => `${symbol}${i + 1}`;
  let body = '';
  let width;
  let height;
  if (parallel) {
    const gap = 130;
    width = Math.max(400, 60 + values.length * gap);
    height = 225;
    const right = 60 + Math.max(values.length - 1, 0) * gap;
    body += wire([20, 50], [right, 50]) + wire([20, 170], [right, 170]) + terminal(20, 50) + terminal(20, 170);
    values.forEach((value, i) => {
      const x = 60 + i * gap;
      body += wire([x, 50], [x, 80]) + part(x, 110, { down: true, part: value.name }) + wire([x, 140], [x, 170]);
      body += dot(x, 50) + dot(x, 170) + label(x + 18, i % 2 === 0 ? 105 : 130, name(i), value);
    });
    body += label(width / 2, 205, 'Total', result, 'middle');
  } else {
    const gap = 100;
    width = Math.max(400, 80 + values.length * gap);
    height = 160;
    const right = 40 + values.length * gap;
    body += terminal(20, 90) + terminal(right + 20, 90) + wire([25, 90], [40, 90]) + wire([right, 90], [right + 15, 90]);
    values.forEach((value, i) => {
      const x = 90 + i * gap;
      body += wire([x - 50, 90], [x - 30, 90]) + part(x, 90, { part: value.name }) + wire([x + 30, 90], [x + 50, 90]);
      body += label(x, i % 2 === 0 ? 60 : 40, name(i), value, 'middle');
    });
    body += `<line x1="20" y1="120" x2="${right + 20}" y2="120" stroke="currentColor" stroke-width="1.5" ` +
      'marker-start="url(#tarvex-arrow)" marker-end="url(#tarvex-arrow)"/>';
    body += label((right + 40) / 2, 145, 'Total', result, 'middle');
  }
  const kinds = { resistor: 'Resistors', capacitor: 'Capacitors' };
  return {
    width, height, body,
    says: `${kinds[unit]} in ${parallel ? 'parallel' : 'series'}: ${values.map((_, i) => name(i)).join(', ') || 'none'}; ` +
      `Total is their combined ${unit === 'resistor' ? 'resistance' : 'capacitance'}`,
  };
}

function ledResistor(v) {
  const r = v.find('Resistance', 'R');
  let body = battery(60, 140, { part: 'Voltage In' }) + wire([60, 110], [60, 50], [130, 50]);
  body += resistor(160, 50, { part: 'Resistance', state: state(r) }) + wire([190, 50], [270, 50], [270, 110]);
  body += led(270, 140, { part: 'Forward Voltage Drop' }) + wire([270, 170], [270, 220], [60, 220], [60, 170]);
  body += arrow(200, 232, 140, 232);
  body += label(78, 145, 'Vin', v.find('Voltage In', 'Vin'));
  body += label(160, 30, 'R', r, 'middle') + label(160, 82, 'P', v.find('Power', 'P'), 'middle');
  body += label(306, 150, 'Vf', v.find('Forward Voltage Drop', 'Vf'));
  body += label(170, 254, 'I', v.find('Current', 'current in mA', 'I'), 'middle');
  return {
    width: 400, height: 265, body,
    says: 'LED series resistor: Vin drives the current I through R and the LED in series; the LED drops Vf, R the rest, and takes the power P',
  };
}

function fuseRating(v) {
  let body = battery(60, 130, { part: 'Voltage' }) + wire([60, 100], [60, 50], [130, 50]);
  body += fuse(160, 50, { part: 'Fuse Rating' }) + wire([190, 50], [270, 50], [270, 105]);
  body += box(270, 130, 60, 50, 'load') + wire([270, 155], [270, 210], [60, 210], [60, 160]);
  body += arrow(210, 62, 250, 62);
  body += label(78, 135, 'V', v.find('Voltage', 'V'));
  body += label(160, 30, 'Fuse', v.find('Fuse Rating', 'Fuse'), 'middle');
  body += label(308, 135, 'I', v.find('Amps', 'Current', 'I'));
  return {
    width: 400, height: 230, body,
    says: 'Fuse rating: the fuse in series with a load that draws the current I from the voltage V; the fuse is the smallest listed rating above 1.25 × I',
  };
}


function batteryDuration(v) {
  let body = battery(60, 120, { part: 'Amp Hour Rating' }) + wire([60, 90], [60, 50], [320, 50], [320, 95]);
  body += box(320, 120, 60, 50, 'load') + wire([320, 145], [320, 190], [60, 190], [60, 150]);
  body += arrow(160, 38, 220, 38);
  body += label(78, 125, 'Capacity', v.find('Amp Hour Rating', 'Capacity'));
  body += label(190, 28, 'I', v.find('Load', 'I'), 'middle');
  body += label(200, 225, 'Runs', v.find('Duration'), 'middle');
  return {
    width: 400, height: 240, body,
    says: 'Battery duration: a battery of the given capacity feeds a load drawing the current I; it runs for the capacity divided by I',
  };
}

function converter(v) {
  let body = terminal(30, 120) + wire([35, 120], [145, 120]) + box(200, 120, 110, 80, 'ADC');
  body += wire([200, 80], [200, 45]) + terminal(200, 40) + wire([255, 120], [330, 120]) + arrow(330, 120, 370, 120);
  body += label(88, 108, 'Vin', v.find('Voltage', 'Voltage Out', 'Vin'), 'middle');
  body += label(212, 44, 'Vref', v.find('Voltage Referemce', 'Voltage Reference', 'Vref'));
  body += label(200, 185, 'n', v.find('Number Of Bits', 'Bits', 'n'), 'middle');
  body += label(395, 108, 'code', v.find('Analog Value', 'Code'), 'end');
  body += note(200, 215, 'code = whole part of Vin × (2ⁿ − 1) / Vref');
  return {
    width: 400, height: 230, body,
    says: 'Analog to digital converter of n bits whose largest code, 2ⁿ − 1, stands for Vref: a code stands for code × Vref / (2ⁿ − 1), a voltage Vin gives the whole part of Vin × (2ⁿ − 1) / Vref',
  };
}

function regulator(v) {
  const [r1, r2] = [v.find('R1'), v.find('R2')];
  let body = battery(40, 150, { part: 'Voltage In' }) + wire([40, 120], [40, 60], [110, 60]) + box(160, 60, 100, 50, 'LM317');
  body += note(122, 80, 'IN', 'start') + note(198, 80, 'OUT', 'end') + note(160, 96, 'ADJ');
  body += wire([210, 60], [370, 60]) + terminal(370, 60) + dot(300, 60) + wire([300, 60], [300, 70]);
  body += resistor(300, 100, { down: true, part: 'R1', state: state(r1) }) + wire([300, 130], [300, 150]) + dot(300, 140);
  body += wire([160, 85], [160, 140], [300, 140]);
  body += resistor(300, 180, { down: true, part: 'R2', state: state(r2) }) + wire([300, 210], [300, 240]);
  body += wire([40, 180], [40, 240], [370, 240]) + terminal(370, 240) + dot(300, 240) + ground(170, 240) + arrow(370, 228, 370, 72);
  body += label(58, 160, 'Vin', v.find('Voltage In', 'Vin'));
  body += label(160, 24, 'Vref', v.find('Voltage Reference', 'Vref'), 'middle');
  body += label(282, 105, 'R1', r1, 'end') + label(282, 185, 'R2', r2, 'end');
  body += label(360, 48, 'Vout', v.find('Voltage Out', 'Vout'), 'end');
  return {
    width: 400, height: 265, body,
    says: 'LM317 regulator: R1 from OUT to ADJ, R2 from ADJ to ground; Vout = Vref × (1 + R2 / R1), Vref across R1',
  };
}

// The circuit of a command's record, or null for a kind drawn otherwise (or not at all).
export const kCircuits = {
  ohmslaw,
  vd: divider,
  sresistor: (v) => combination(v, { part: resistor, symbol: 'R', unit: 'resistor', parallel: false }),
  presistor: (v) => combination(v, { part: resistor, symbol: 'R', unit: 'resistor', parallel: true }),
  scap: (v) => combination(v, { part: capacitor, symbol: 'C', unit: 'capacitor', parallel: false }),
  pcap: (v) => combination(v, { part: capacitor, symbol: 'C', unit: 'capacitor', parallel: true }),
  creact: (v) => reactance(v, { capacitive: true }),
  lreact: (v) => reactance(v, { capacitive: false }),
  led: ledResistor,
  fuse: fuseRating,
  amphours: batteryDuration,
  adc: converter,
  vreg: regulator,
};
