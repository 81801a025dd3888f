// The pictures beside the terminal: the decoded resistor with its bands, the 555's output to
// scale, and the colour code's legend in colour in the page's terminal.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { engines, forEachEngine, openBrowser, openPage } from './browser.mjs';
import { kResistorCases, kTimerCases } from './figure_cases.mjs';

// What the picture shows: hidden or not, its text alternative, its caption, its bands' fills.
const kPicture = `(() => {
  const picture = document.getElementById('picture');
  const svg = picture.querySelector('svg');
  return {
    hidden: picture.hidden || getComputedStyle(picture).display === 'none',
    alt: svg?.getAttribute('aria-label') ?? null,
    title: svg?.querySelector('title')?.textContent ?? null,
    caption: picture.querySelector('figcaption').textContent,
    paints: [...picture.querySelectorAll('rect[data-band]')].map((band) => band.getAttribute('fill')),
    fills: [...picture.querySelectorAll('rect[data-band]')].map((band) => getComputedStyle(band).fill),
  };
})()`;

// Runs a command's dialogue and waits for the next command prompt.
// (The terminal draws from a queue, after the picture is shown: the session's last answer and the
// prompt after it are waited for, not just a prompt, which the screen showed before too.)
async function run(page, lines) {
  const before = (await page.screen()).length;
  await page.type(`${lines}\n`);
  const last = `${lines.split('\n').at(-1)}\n`;
  const deadline = Date.now() + 20000;
  for (;;) {
    const screen = await page.screen();
    if (screen.slice(before).includes(last) && screen.endsWith('\nTarvex>')) return;
    assert.ok(Date.now() < deadline, `no prompt after ${JSON.stringify(lines)}; the screen:\n${screen}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Waits for the picture to say `alt` (null: hidden), then returns what it shows. A 555's picture
// says its values after the wave's description.
async function waitForAlt(page, alt) {
  const condition = alt === null ? `${kPicture}.hidden` : `${kPicture}.alt?.startsWith(${JSON.stringify(alt)})`;
  await page.waitFor(condition).catch(() => {});
  return page.evaluate(kPicture);
}

const hex = (rgb) => `#${rgb.match(/\d+/g).map((n) => Number(n).toString(16).padStart(2, '0')).join('')}`;

forEachEngine('a decoded code shows the resistor with its bands, and a code that does not decode clears it', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openPage(browser);
    for (const c of kResistorCases) {
      await run(page, `rcode\n${c.code}`);
      const shown = await waitForAlt(page, c.alt);
      assert.equal(shown.hidden, false, c.code);
      assert.equal(shown.alt, c.alt, c.code);
      assert.equal(shown.title, c.alt, c.code);
      assert.equal(shown.caption, c.alt.slice(c.alt.indexOf(': ') + 2), c.code);
      assert.deepEqual(shown.paints, c.paints, c.code);
      // The plain colours as the engine paints them; the metals are gradients.
      shown.fills.forEach((fill, i) => {
        if (c.paints[i].startsWith('#')) assert.equal(hex(fill), c.paints[i], `${c.code} band ${i + 1}`);
      });
    }
    await run(page, 'rcode\n472A');
    await waitForAlt(page, 'Yellow, Violet, Red, Gold: 4.700kΩ, ±5%');
    console.log(`screenshot: ${await page.saveScreenshot(`picture-resistor-${engine}`)}`);

    for (const code of ['47C2', 'A72B', '1234567']) {
      await run(page, 'rcode\n472A');
      await waitForAlt(page, 'Yellow, Violet, Red, Gold: 4.700kΩ, ±5%');
      await run(page, `rcode\n${code}`);
      const shown = await waitForAlt(page, null);
      assert.equal(shown.hidden, true, code);
      assert.equal(shown.alt, null, code);
    }
    assert.deepEqual(await page.errors(), []);
  } finally {
    await browser.close();
  }
});

forEachEngine('the legend\'s colour names are in their colours in the page\'s terminal', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openPage(browser);
    await run(page, 'rcode\n472A');
    // Each name's first cell: the palette colour of its swatch behind it. The legend may take
    // several rows of the screen.
    const backgrounds = await page.evaluate(() => {
      const buffer = globalThis.tarvex.terminal.buffer.active;
      for (let y = 0; y < buffer.length; ++y) {
        if (!buffer.getLine(y).translateToString(true).startsWith('0=Black,')) continue;
        const cells = [];
        for (let row = y; row < buffer.length && (row === y || buffer.getLine(row).isWrapped); ++row) {
          const line = buffer.getLine(row);
          for (let x = 0; x < line.length; ++x) cells.push(line.getCell(x));
        }
        const text = cells.map((cell) => cell.getChars() || ' ').join('');
        const found = {};
        for (const name of ['Black', 'Red', 'Yellow', 'Gold', 'Silver']) {
          const cell = cells[text.indexOf(`=${name}`) + 1];
          found[name] = cell.isBgPalette() ? cell.getBgColor() : -1;
        }
        found.equals = cells[text.indexOf('=Yellow')].isBgDefault();
        return found;
      }
      return null;
    });
    assert.deepEqual(backgrounds, { Black: 16, Red: 160, Yellow: 226, Gold: 178, Silver: 250, equals: true });
  } finally {
    await browser.close();
  }
});

// The numbers the dialogue wrote after `labels` in the terminal's last lines, as the screen shows
// them.
const written = (labels) => `(() => {
  const buffer = globalThis.tarvex.terminal.buffer.active;
  const lines = [];
  for (let y = 0; y < buffer.length; ++y) lines.push(buffer.getLine(y).translateToString(true));
  return ${JSON.stringify(labels)}.map((label) => {
    const line = lines.findLast((text) => text.startsWith(label));
    return line === undefined ? null : line.slice(label.length);
  });
})()`;

forEachEngine('the pictures say the numbers the dialogue wrote, character for character', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openPage(browser);
    for (const c of kTimerCases) {
      await run(page, c.session);
      const shown = await waitForAlt(page, c.alt);
      assert.ok(shown.alt.startsWith(`${c.alt}. `), c.session);
      assert.equal(shown.title, shown.alt, c.session);
      assert.ok(shown.caption.startsWith(`${c.caption}. `), c.session);
      // Each number the dialogue wrote is in the text alternative and the caption as it was
      // written (the terminal drops a trailing blank: the text is followed by its unit there).
      const numbers = await page.evaluate(written(c.said));
      assert.equal(numbers.length, c.said.length, c.session);
      for (const number of numbers) {
        assert.ok(number, `${c.session}: ${numbers}`);
        assert.ok(shown.alt.includes(number) && shown.caption.includes(number), `${c.session}: ${number}`);
      }
    }
    for (const c of kResistorCases) {
      await run(page, `rcode\n${c.code}`);
      const shown = await waitForAlt(page, c.alt);
      const [resistance, tolerance] = await page.evaluate(written(['Resistance:', 'Tolerance: ']));
      assert.ok(shown.caption.includes(resistance.trim()), `${c.code}: ${resistance}`);
      assert.ok(shown.caption.includes(`±${tolerance}`), `${c.code}: ${tolerance}`);
    }
    assert.deepEqual(await page.errors(), []);
  } finally {
    await browser.close();
  }
});

// The length on the screen of a dimension line of the picture: its length in the drawing, scaled
// as the page shows the drawing.
const width = (part) => `(() => {
  const line = document.querySelector('#picture line[data-part="${part}"]');
  return (line.x2.baseVal.value - line.x1.baseVal.value) * line.ownerSVGElement.getScreenCTM().a;
})()`;

forEachEngine('the astable\'s output is drawn to scale, and the monostable\'s pulse with its width', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openPage(browser);
    await run(page, 'astable\n1k\n10k\n10u');
    const alt = '555 astable output, two periods: high 76.246ms, low 69.315ms, period 145.561ms. ';
    assert.ok((await waitForAlt(page, alt)).alt.includes('Frequency = 6.870 Hz (computed)'));
    const [high, low, period] = await page.evaluate(`[${width('high')}, ${width('low')}, ${width('period')}]`);
    assert.ok(Math.abs(high / low - 76.246 / 69.315) < 0.01, `high ${high}, low ${low}`);
    assert.ok(Math.abs(period - (high + low)) < 0.5, `period ${period}`);
    console.log(`screenshot: ${await page.saveScreenshot(`picture-astable-${engine}`)}`);

    await run(page, 'astable\n10k\n10k\n1u');
    await waitForAlt(page, '555 astable output, two periods: high 13.863ms, low 6.931ms, period 20.794ms');
    const [equalHigh, equalLow] = await page.evaluate(`[${width('high')}, ${width('low')}]`);
    assert.ok(Math.abs(equalHigh / equalLow - 2) < 0.01, `high ${equalHigh}, low ${equalLow}`);

    await run(page, 'mono\nt\n\n10k\n100u');
    await waitForAlt(page, kTimerCases.at(-1).alt);
    console.log(`screenshot: ${await page.saveScreenshot(`picture-monostable-${engine}`)}`);

    // Times that cannot be drawn to scale hide the picture.
    await run(page, 'astable\n1k\n10k\n');
    assert.equal((await waitForAlt(page, null)).hidden, true);
    assert.deepEqual(await page.errors(), []);
  } finally {
    await browser.close();
  }
});

// Sessions of the commands that draw a circuit, each with the lines typed; one page load for all.
const kCircuitSessions = [
  'ohmslaw\n12\n20m', 'ohmslaw\n\n2\n5', 'vd\n12\n\n10k\n4.7k', 'vd\n12\n\n\n', 'sresistor\n100\n-30\n', 'presistor\n1k\n1k\n',
  'scap\n1u\n1u\n', 'pcap\n10u\n22u\n', 'creact\n\n1u\n1k', 'lreact\n\n10m\n1k', 'led\n5\n2\n20', 'fuse\n12\n2',
  'amphours\n2200m\n100m', 'adc\n5\n8\n128', 'adc\n5\n8\n\n2.5', 'vreg\ny\n12\n240\n5\n',
];

// The record the page drew last, and what its picture shows: the labels, the text alternative, the
// caption and the standard parts' cells.
const kShown = `(() => {
  const picture = document.getElementById('picture');
  const svg = picture.querySelector('.drawing svg');
  return {
    figure: globalThis.tarvex.figure ?? null,
    hidden: picture.hidden,
    labels: svg ? [...svg.querySelectorAll('text.value')].map((text) => text.textContent) : [],
    alt: svg?.getAttribute('aria-label') ?? null,
    caption: picture.querySelector('figcaption').textContent,
    cells: [...picture.querySelectorAll('.standard-parts td')].map((cell) => cell.textContent.trim()),
    plot: [...picture.querySelectorAll('.drawing svg.plot')].map((plot) => ({
      alt: plot.getAttribute('aria-label'),
      title: plot.querySelector('title')?.textContent ?? null,
      ticks: [...plot.querySelectorAll('text.tick')].map((text) => text.textContent),
      answer: plot.querySelector('text.plot-answer')?.textContent ?? null,
    })),
  };
})()`;

// The commands whose answer is plotted beside their circuit.
const kPlotted = ['creact', 'lreact', 'adc', 'amphours'];

forEachEngine('each command\'s picture says the numbers the terminal showed, and a command without one clears it', async (engine) => {
  const browser = await openBrowser({ engine });
  try {
    const page = await openPage(browser);
    for (const session of kCircuitSessions) {
      const before = (await page.screen()).length;
      await run(page, session);
      const kind = session.split('\n')[0];
      await page.waitFor(`(${kShown}).figure?.kind === ${JSON.stringify(kind)}`);
      const shown = await page.evaluate(kShown);
      const dialogue = (await page.screen()).slice(before);
      assert.equal(shown.hidden, false, session);
      for (const value of shown.figure.values) {
        if (value.role !== 'given' && value.role !== 'computed') {
          assert.ok(shown.labels.some((label) => label.endsWith(value.role === 'blank' ? ' blank' : 'Divide by 0 error')), `${session}: ${value.name}`);
          continue;
        }
        // What the terminal showed for it (it drops a blank at a line's end), and the picture says it
        // with its unit. vreg's settings that its presets gave are not asked for: the program wrote
        // them for the picture alone.
        const asked = kind !== 'vreg' || dialogue.includes(value.name);
        if (asked) assert.ok(dialogue.includes(value.text.trimEnd()), `${session}: ${value.name} ${JSON.stringify(value.text)} not in\n${dialogue}`);
        const said = `${value.text}${value.unit}`;
        assert.ok(shown.labels.some((label) => label.endsWith(` = ${said}`)), `${session}: ${said} in ${shown.labels}`);
        assert.ok(shown.alt.includes(said) && shown.caption.includes(said), `${session}: ${said}`);
      }
      for (const part of shown.figure.standard ?? []) {
        assert.ok(shown.cells.includes(`${part.text}${part.unit}`) && shown.cells.includes(`${part.error}${part.errorUnit}`), `${session}: ${part.series}`);
      }
      // The plot of the answer: its ticks and its answer in the program's texts, the answer's being
      // the texts of the values the dialogue showed, and all of it said in its text alternative.
      const { plot } = shown.figure;
      assert.equal(shown.plot.length, kPlotted.includes(kind) ? 1 : 0, session);
      if (plot) {
        const [drawn] = shown.plot;
        const said = (number) => `${number.text}${number.unit}`;
        assert.equal(drawn.title, drawn.alt, session);
        for (const tick of [...plot.x.ticks, ...plot.y.ticks]) assert.ok(drawn.ticks.includes(said(tick)), `${session}: ${said(tick)} in ${drawn.ticks}`);
        assert.equal(drawn.answer, `${said(plot.mark.xText)}, ${said(plot.mark.yText)}`, session);
        for (const text of [plot.mark.xText, plot.mark.yText]) {
          assert.ok(shown.figure.values.some((value) => said(value) === said(text)), `${session}: ${said(text)}`);
          assert.ok(drawn.alt.includes(said(text)), `${session}: ${said(text)} in ${drawn.alt}`);
        }
        for (const axis of [plot.x, plot.y]) assert.ok(drawn.alt.includes(`${axis.name} from ${said(axis.ticks[0])} to ${said(axis.ticks.at(-1))}`), `${session}: ${drawn.alt}`);
      }
      if (kind === 'vreg') console.log(`screenshot: ${await page.saveScreenshot(`picture-vreg-${engine}`)}`);
    }
    // A command with no picture takes the old one away.
    await run(page, 'help');
    assert.equal((await waitForAlt(page, null)).hidden, true);
    assert.deepEqual(await page.errors(), []);
  } finally {
    await browser.close();
  }
});

// axe-core, the accessibility checker, to run in the page.
const kAxe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

test('the plots read in both themes, on a wide screen and a phone, and axe-core finds no violation [chromium]', { skip: !engines.includes('chromium') && 'not testing Chromium' }, async () => {
  const browser = await openBrowser({ engine: 'chromium' });
  try {
    const page = await openPage(browser);
    const cdp = await page.cdp();
    const sizes = [['wide', { width: 1100, height: 720, deviceScaleFactor: 1, mobile: false }], ['phone', { width: 390, height: 700, deviceScaleFactor: 2, mobile: true }]];
    for (const [size, metrics] of sizes) {
      await cdp.send('Emulation.setDeviceMetricsOverride', metrics);
      for (const scheme of ['dark', 'light']) {
        await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-color-scheme', value: scheme }] });
        await page.reload();
        for (const [kind, session] of [['creact', 'creact\n\n1u\n1k'], ['adc', 'adc\n5\n8\n\n2.5'], ['amphours', 'amphours\n2200m\n100m']]) {
          await run(page, session);
          await page.waitFor(`globalThis.tarvex.figure?.kind === ${JSON.stringify(kind)} && document.querySelector('#picture svg.plot') !== null`);
          await page.evaluate((source) => (0, eval)(source), kAxe);
          const violations = await page.evaluate(async () => {
            const { violations } = await globalThis.axe.run(document);
            return violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
          });
          assert.deepEqual(violations, [], `${kind} ${size} ${scheme}`);
          await page.evaluate(() => document.querySelector('#picture svg.plot').scrollIntoView({ block: 'end' }));
          console.log(`screenshot: ${await page.saveScreenshot(`plot-${kind}-${size}-${scheme}-chromium`)}`);
        }
      }
    }
    assert.deepEqual(await page.errors(), []);
  } finally {
    await browser.close();
  }
});
