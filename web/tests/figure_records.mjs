// Records as the program reports them after a command's answer (one per command that computes),
// for the tests that need no program: the texts are those the dialogue writes for the session
// named beside each.

const v = (name, text, unit, role = 'given') => ({ name, text, unit, role });
const band = (color, name) => ({ color, name });

export const kRecords = {
  // ohmslaw 12, 20m
  ohmslaw: {
    kind: 'ohmslaw',
    values: [v('Voltage', '12', 'V'), v('Current', '20m', 'A'), v('Resistance', '600.000 ', 'Ω', 'computed'), v('Power', '240.000m', 'W', 'computed')],
    standard: [
      { of: 'Resistance', series: 'E12', text: '560.000 ', unit: 'Ω', error: '-6.667', errorUnit: '%',
        effect: { name: 'Current', text: '21.429m', unit: 'A' }, bands: [band(5, 'Green'), band(6, 'Blue'), band(1, 'Brown'), band(10, 'Gold')] },
      { of: 'Resistance', series: 'E24', text: '620.000 ', unit: 'Ω', error: '3.333', errorUnit: '%',
        effect: { name: 'Current', text: '19.355m', unit: 'A' }, bands: [band(6, 'Blue'), band(2, 'Red'), band(1, 'Brown'), band(10, 'Gold')] },
      { of: 'Resistance', series: 'E96', text: '604.000 ', unit: 'Ω', error: '0.667', errorUnit: '%',
        effect: { name: 'Current', text: '19.868m', unit: 'A' },
        bands: [band(6, 'Blue'), band(0, 'Black'), band(4, 'Yellow'), band(0, 'Black'), band(1, 'Brown')] },
    ],
  },
  // vd 12, blank, 10k, blank: R1 + R2 = 0
  vd: {
    kind: 'vd',
    values: [v('Voltage In', '12', 'V'), v('Voltage Out', '', 'V', 'error'), v('R1', '10k', 'Ω'), v('R2', '', 'Ω', 'blank')],
  },
  // sresistor 100, -30, blank
  sresistor: { kind: 'sresistor', values: [v('Value#1', '100', 'Ω'), v('Value#2', '-30', 'Ω'), v('Result', '70.000 ', 'Ω', 'computed')] },
  presistor: { kind: 'presistor', values: [v('Value#1', '1k', 'Ω'), v('Value#2', '1k', 'Ω'), v('Result', '500.000 ', 'Ω', 'computed')] },
  scap: { kind: 'scap', values: [v('Value#1', '1u', 'F'), v('Value#2', '1u', 'F'), v('Result', '500.000n', 'F', 'computed')] },
  pcap: { kind: 'pcap', values: [v('Value#1', '10u', 'F'), v('Value#2', '22u', 'F'), v('Result', '32.000u', 'F', 'computed')] },
  // creact blank, 1u, 1k
  creact: { kind: 'creact', values: [v('Reactance', '159.155 ', 'Ω', 'computed'), v('Capacitance', '1u', 'F'), v('Frequency', '1k', 'Hz')] },
  lreact: { kind: 'lreact', values: [v('Reactance', '62.832 ', 'Ω', 'computed'), v('Inductance', '10m', 'H'), v('Frequency', '1k', 'Hz')] },
  // led 12, 2, 20
  led: {
    kind: 'led',
    values: [v('Voltage In', '12', 'V'), v('Forward Voltage Drop', '2', 'V'), v('Current', '20', 'mA'),
      v('Resistance', '500.000 ', 'Ω', 'computed'), v('Power', '200.000m', 'W', 'computed')],
  },
  fuse: { kind: 'fuse', values: [v('Voltage', '12', 'V'), v('Amps', '2', 'A'), v('Fuse Rating', '3.0', 'A', 'computed')] },
  amphours: { kind: 'amphours', values: [v('Amp Hour Rating', '2200m', 'Ah'), v('Load', '100m', 'A'), v('Duration', '0 days, 22:00:00', '', 'computed')] },
  adc: {
    kind: 'adc',
    values: [v('Voltage Referemce', '5', 'V'), v('Number Of Bits', '8', ''), v('Analog Value', '128', ''), v('Voltage', '2.510 ', 'V', 'computed')],
  },
  astable: {
    kind: 'astable',
    high: { seconds: 76.246e-3, text: '76.246m', unit: 's' },
    low: { seconds: 69.315e-3, text: '69.315m', unit: 's' },
    period: { text: '145.561m', unit: 's' },
    values: [v('R1', '1k', 'Ω'), v('R2', '10k', 'Ω'), v('Capacitance', '10u', 'F'), v('Frequency', '6.870 ', 'Hz', 'computed'),
      v('High Time', '76.246m', 's', 'computed'), v('Low Time', '69.315m', 's', 'computed')],
  },
  mono: {
    kind: 'mono',
    pulse: { seconds: 1.1, text: '1.100 ', unit: 's' },
    values: [v('Time constant', 't', ''), v('Period', '1.100 ', 's', 'computed'), v('Duration', '00:00:01', '', 'computed'),
      v('Resistance', '10k', 'Ω'), v('Capacitance', '100u', 'F')],
  },
  rcode: {
    kind: 'rcode',
    bands: [band(4, 'Yellow'), band(7, 'Violet'), band(2, 'Red'), band(10, 'Gold')],
    resistance: { text: '4.700k', unit: 'Ω' }, tolerance: { text: '5', unit: '%' },
  },
  // vreg y, 12, 240, 5, blank
  vreg: {
    kind: 'vreg',
    values: [v('Voltage In', '12', 'V'), v('Voltage Reference', '1.25', 'V'), v('R1', '240', 'Ω'), v('Voltage Out', '5', 'V'),
      v('R2', '720.000 ', 'Ω', 'computed')],
    standard: [
      { of: 'R2', series: 'E12', text: '680.000 ', unit: 'Ω', error: '-5.556', errorUnit: '%',
        effect: { name: 'Voltage Out', text: '4.792 ', unit: 'V' }, bands: [band(6, 'Blue'), band(8, 'Gray'), band(1, 'Brown'), band(10, 'Gold')] },
      { of: 'R2', series: 'E24', text: '750.000 ', unit: 'Ω', error: '4.167', errorUnit: '%',
        effect: { name: 'Voltage Out', text: '5.156 ', unit: 'V' }, bands: [band(7, 'Violet'), band(5, 'Green'), band(1, 'Brown'), band(10, 'Gold')] },
    ],
  },
};
