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
  creact: {
    kind: 'creact', values: [v('Reactance', '159.155 ', 'Ω', 'computed'), v('Capacitance', '1u', 'F'), v('Frequency', '1k', 'Hz')],
    plot: {"x":{"name":"Frequency","scale":"log","from":10.0,"to":100000.0,"ticks":[{"at":10.0,"text":"10.000 ","unit":"Hz"},{"at":100.0,"text":"100.000 ","unit":"Hz"},{"at":1000.0,"text":"1.000k","unit":"Hz"},{"at":10000.0,"text":"10.000k","unit":"Hz"},{"at":100000.0,"text":"100.000k","unit":"Hz"}]},"y":{"name":"Reactance","scale":"log","from":1,"to":100000.0,"ticks":[{"at":1,"text":"1.000 ","unit":"Ω"},{"at":10.0,"text":"10.000 ","unit":"Ω"},{"at":100.0,"text":"100.000 ","unit":"Ω"},{"at":1000.0,"text":"1.000k","unit":"Ω"},{"at":10000.0,"text":"10.000k","unit":"Ω"},{"at":100000.0,"text":"100.000k","unit":"Ω"}]},"points":[{"x":10.0,"y":15915.494309189533},{"x":100000.0,"y":1.5915494309189533}],"steps":[],"mark":{"x":1000.0,"y":159.15494309189535,"xText":{"text":"1k","unit":"Hz"},"yText":{"text":"159.155 ","unit":"Ω"}}},
  },
  // lreact blank, 10m, 1k
  lreact: {
    kind: 'lreact', values: [v('Reactance', '62.832 ', 'Ω', 'computed'), v('Inductance', '10m', 'H'), v('Frequency', '1k', 'Hz')],
    plot: {"x":{"name":"Frequency","scale":"log","from":10.0,"to":100000.0,"ticks":[{"at":10.0,"text":"10.000 ","unit":"Hz"},{"at":100.0,"text":"100.000 ","unit":"Hz"},{"at":1000.0,"text":"1.000k","unit":"Hz"},{"at":10000.0,"text":"10.000k","unit":"Hz"},{"at":100000.0,"text":"100.000k","unit":"Hz"}]},"y":{"name":"Reactance","scale":"log","from":0.1,"to":10000.0,"ticks":[{"at":0.1,"text":"100.000m","unit":"Ω"},{"at":1,"text":"1.000 ","unit":"Ω"},{"at":10.0,"text":"10.000 ","unit":"Ω"},{"at":100.0,"text":"100.000 ","unit":"Ω"},{"at":1000.0,"text":"1.000k","unit":"Ω"},{"at":10000.0,"text":"10.000k","unit":"Ω"}]},"points":[{"x":10.0,"y":0.6283185307179586},{"x":100000.0,"y":6283.185307179587}],"steps":[],"mark":{"x":1000.0,"y":62.83185307179586,"xText":{"text":"1k","unit":"Hz"},"yText":{"text":"62.832 ","unit":"Ω"}}},
  },
  // led 12, 2, 20
  led: {
    kind: 'led',
    values: [v('Voltage In', '12', 'V'), v('Forward Voltage Drop', '2', 'V'), v('Current', '20', 'mA'),
      v('Resistance', '500.000 ', 'Ω', 'computed'), v('Power', '200.000m', 'W', 'computed')],
  },
  fuse: { kind: 'fuse', values: [v('Voltage', '12', 'V'), v('Amps', '2', 'A'), v('Fuse Rating', '3.0', 'A', 'computed')] },
  // amphours 2200m, 100m
  amphours: {
    kind: 'amphours', values: [v('Amp Hour Rating', '2200m', 'Ah'), v('Load', '100m', 'A'), v('Duration', '0 days, 22:00:00', '', 'computed')],
    plot: {"x":{"name":"Load","scale":"log","from":0.001,"to":10.0,"ticks":[{"at":0.001,"text":"1.000m","unit":"A"},{"at":0.01,"text":"10.000m","unit":"A"},{"at":0.1,"text":"100.000m","unit":"A"},{"at":1,"text":"1.000 ","unit":"A"},{"at":10.0,"text":"10.000 ","unit":"A"}]},"y":{"name":"Running time","scale":"log","from":0.1,"to":10000.0,"ticks":[{"at":0.1,"text":"0 days, 00:06:00","unit":""},{"at":1,"text":"0 days, 01:00:00","unit":""},{"at":10.0,"text":"0 days, 10:00:00","unit":""},{"at":100.0,"text":"4 days, 04:00:00","unit":""},{"at":1000.0,"text":"41 days, 16:00:00","unit":""},{"at":10000.0,"text":"416 days, 16:00:00","unit":""}]},"points":[{"x":0.001,"y":2200.0},{"x":10.0,"y":0.22}],"steps":[],"mark":{"x":0.1,"y":22,"xText":{"text":"100m","unit":"A"},"yText":{"text":"0 days, 22:00:00","unit":""}}},
  },
  // adc 5, 8, 128
  adc: {
    kind: 'adc',
    values: [v('Voltage Referemce', '5', 'V'), v('Number Of Bits', '8', ''), v('Analog Value', '128', ''), v('Voltage', '2.510 ', 'V', 'computed')],
    plot: {"x":{"name":"Input voltage","scale":"linear","from":2.4705882352941178,"to":2.5686274509803924,"ticks":[{"at":2.4705882352941178,"text":"2.471 ","unit":"V"},{"at":2.4901960784313726,"text":"2.490 ","unit":"V"},{"at":2.5098039215686274,"text":"2.510 ","unit":"V"},{"at":2.5294117647058822,"text":"2.529 ","unit":"V"},{"at":2.549019607843137,"text":"2.549 ","unit":"V"},{"at":2.5686274509803924,"text":"2.569 ","unit":"V"}]},"y":{"name":"Code","scale":"linear","from":125.5,"to":130.5,"ticks":[{"at":126,"text":"126","unit":""},{"at":127,"text":"127","unit":""},{"at":128,"text":"128","unit":""},{"at":129,"text":"129","unit":""},{"at":130.0,"text":"130","unit":""}]},"points":[],"steps":[{"from":2.4705882352941178,"to":2.4901960784313726,"level":126,"holdsFrom":true,"holdsTo":false},{"from":2.4901960784313726,"to":2.5098039215686274,"level":127,"holdsFrom":true,"holdsTo":false},{"from":2.5098039215686274,"to":2.5294117647058822,"level":128,"holdsFrom":true,"holdsTo":false},{"from":2.5294117647058822,"to":2.549019607843137,"level":129,"holdsFrom":true,"holdsTo":false},{"from":2.549019607843137,"to":2.5686274509803924,"level":130.0,"holdsFrom":true,"holdsTo":false}],"mark":{"x":2.5098039215686274,"y":128,"xText":{"text":"2.510 ","unit":"V"},"yText":{"text":"128","unit":""}}},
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
