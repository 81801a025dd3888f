// The figures whose drawings the tests check, under Node and in the page: the figures as the
// program hands them over, and what the page draws and says for them.

export const kNames = ['Black', 'Brown', 'Red', 'Orange', 'Yellow', 'Green', 'Blue', 'Violet', 'Gray', 'White', 'Gold', 'Silver'];

// A figure as the program reports a decoded code: the keys' colours with their names, and the
// resistance and tolerance as the dialogue wrote them.
export function resistorFigure(code, resistance, tolerance) {
  const bands = [...code].map((key) => ({ color: parseInt(key, 16), name: kNames[parseInt(key, 16)] }));
  return { kind: 'resistor', bands, resistance: { text: resistance, unit: 'Ω' }, tolerance: { text: tolerance, unit: '%' } };
}

// Codes, the texts the dialogue writes for them ("Resistance:4.700k", "Tolerance: 5%"), and what
// the page draws and says: the table that the browser test checks in the page too.
export const kResistorCases = [
  {
    code: '472A', resistance: '4.700k', tolerance: '5',
    paints: ['#f7dc11', '#8e3fd0', '#d0201c', 'url(#tarvex-gold)'],
    alt: 'Yellow, Violet, Red, Gold: 4.700kΩ, ±5%',
  },
  {
    code: '10011', resistance: '1.000k', tolerance: '1',
    paints: ['#6b3e1f', '#141414', '#141414', '#6b3e1f', '#6b3e1f'],
    alt: 'Brown, Black, Black, Brown, Brown: 1.000kΩ, ±1%',
  },
  {
    code: '47AB', resistance: '4.700 ', tolerance: '10',
    paints: ['#f7dc11', '#8e3fd0', 'url(#tarvex-gold)', 'url(#tarvex-silver)'],
    alt: 'Yellow, Violet, Gold, Silver: 4.700 Ω, ±10%',
  },
  {
    code: '47BB', resistance: '470.000m', tolerance: '10',
    paints: ['#f7dc11', '#8e3fd0', 'url(#tarvex-silver)', 'url(#tarvex-silver)'],
    alt: 'Yellow, Violet, Silver, Silver: 470.000mΩ, ±10%',
  },
  {
    code: '99998', resistance: '999.000G', tolerance: '0.05',
    paints: ['#fafafa', '#fafafa', '#fafafa', '#fafafa', '#8a8a8a'],
    alt: 'White, White, White, White, Gray: 999.000GΩ, ±0.05%',
  },
  {
    code: '3566', resistance: '35.000M', tolerance: '0.25',
    paints: ['#ff8c1a', '#1f9a3a', '#2466d8', '#2466d8'],
    alt: 'Orange, Green, Blue, Blue: 35.000MΩ, ±0.25%',
  },
];

// Timer dialogues at the edges of rounding and of the prefixes, the lines whose numbers the
// picture says (`said`: the label the dialogue writes them after), the figure the program hands
// over for them, and what the page says.
export const kTimerCases = [
  {
    session: 'astable\n1k\n10k\n10u', said: ['High Time:', 'Low Time:'],
    figure: {
      kind: 'astable',
      high: { seconds: 76.246e-3, text: '76.246m', unit: 's' },
      low: { seconds: 69.315e-3, text: '69.315m', unit: 's' },
      period: { text: '145.561m', unit: 's' },
    },
    alt: '555 astable output, two periods: high 76.246ms, low 69.315ms, period 145.561ms',
    caption: 'High 76.246ms, low 69.315ms, period 145.561ms',
  },
  {
    // Just short of a second: the prefix is chosen before rounding; no prefix is a blank.
    session: 'astable\n1k\n1.44212M\n1u', said: ['High Time:', 'Low Time:'],
    figure: {
      kind: 'astable',
      high: { seconds: 1.000294, text: '1.000 ', unit: 's' },
      low: { seconds: 0.999601, text: '999.601m', unit: 's' },
      period: { text: '2.000 ', unit: 's' },
    },
    alt: '555 astable output, two periods: high 1.000 s, low 999.601ms, period 2.000 s',
    caption: 'High 1.000 s, low 999.601ms, period 2.000 s',
  },
  {
    session: 'mono\n1\n\n1.2345\n1m', said: ['Time Period:'],
    figure: { kind: 'monostable', pulse: { seconds: 1.2345e-3, text: '1.235m', unit: 's' } },
    alt: 'Monostable: a trigger, then an output pulse of 1.235ms',
    caption: 'Pulse 1.235ms',
  },
  {
    // Rounds up into the next prefix's range, and keeps the prefix chosen before.
    session: 'mono\n1\n\n0.9999996\n1', said: ['Time Period:'],
    figure: { kind: 'monostable', pulse: { seconds: 0.9999996, text: '1,000.000m', unit: 's' } },
    alt: 'Monostable: a trigger, then an output pulse of 1,000.000ms',
    caption: 'Pulse 1,000.000ms',
  },
  {
    session: 'mono\nt\n\n10k\n100u', said: ['Time Period:'],
    figure: { kind: 'monostable', pulse: { seconds: 1.1, text: '1.100 ', unit: 's' } },
    alt: 'Monostable: a trigger, then an output pulse of 1.100 s',
    caption: 'Pulse 1.100 s',
  },
];

// The bands' fill colours in order, and the drawing's text alternative, as the SVG text says.
export function bandsOf(svg) {
  return [...svg.matchAll(/<rect data-band="([^"]*)"[^>]* fill="([^"]*)"/g)].map((m) => ({ name: m[1], paint: m[2] }));
}
