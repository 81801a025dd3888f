// The colour codes whose drawings the tests check, under Node and in the page.

export const kNames = ['Black', 'Brown', 'Red', 'Orange', 'Yellow', 'Green', 'Blue', 'Violet', 'Gray', 'White', 'Gold', 'Silver'];

// A figure as the program reports a decoded code: the keys' colours with their names.
export function resistorFigure(code, ohms, tolerance) {
  const bands = [...code].map((key) => ({ color: parseInt(key, 16), name: kNames[parseInt(key, 16)] }));
  return { kind: 'resistor', bands, ohms, tolerance };
}

// Codes, the figures the program reports for them, and what the page draws and says: the table
// that the browser test checks in the page too.
export const kResistorCases = [
  {
    code: '472A', ohms: 4700, tolerance: 5,
    paints: ['#f7dc11', '#8e3fd0', '#d0201c', 'url(#tarvex-gold)'],
    alt: 'Yellow, Violet, Red, Gold: 4.7 kΩ, ±5 %',
  },
  {
    code: '10011', ohms: 1000, tolerance: 1,
    paints: ['#6b3e1f', '#141414', '#141414', '#6b3e1f', '#6b3e1f'],
    alt: 'Brown, Black, Black, Brown, Brown: 1 kΩ, ±1 %',
  },
  {
    code: '47AB', ohms: 4.7, tolerance: 10,
    paints: ['#f7dc11', '#8e3fd0', 'url(#tarvex-gold)', 'url(#tarvex-silver)'],
    alt: 'Yellow, Violet, Gold, Silver: 4.7 Ω, ±10 %',
  },
  {
    code: '47BB', ohms: 0.47, tolerance: 10,
    paints: ['#f7dc11', '#8e3fd0', 'url(#tarvex-silver)', 'url(#tarvex-silver)'],
    alt: 'Yellow, Violet, Silver, Silver: 0.47 Ω, ±10 %',
  },
  {
    code: '99998', ohms: 999e9, tolerance: 0.05,
    paints: ['#fafafa', '#fafafa', '#fafafa', '#fafafa', '#8a8a8a'],
    alt: 'White, White, White, White, Gray: 999 GΩ, ±0.05 %',
  },
  {
    code: '3566', ohms: 35e6, tolerance: 0.25,
    paints: ['#ff8c1a', '#1f9a3a', '#2466d8', '#2466d8'],
    alt: 'Orange, Green, Blue, Blue: 35 MΩ, ±0.25 %',
  },
];

// The bands' fill colours in order, and the drawing's text alternative, as the SVG text says.
export function bandsOf(svg) {
  return [...svg.matchAll(/<rect data-band="([^"]*)"[^>]* fill="([^"]*)"/g)].map((m) => ({ name: m[1], paint: m[2] }));
}
