// Prepended to the Node program's glue (--pre-js): its wasm lies beside it, read from there at
// once. emscripten 3.1.6's own loader would fetch it by its file path, which Node 18 and later
// refuse, and a wasm inside the script (SINGLE_FILE) costs its base64 text to read and decode.
Module['instantiateWasm'] = function(imports, receiveInstance) {
  var path = require('path').join(__dirname, 'tarvex.wasm');
  var instance;
  try {
    instance = new WebAssembly.Instance(new WebAssembly.Module(require('fs').readFileSync(path)),
                                        imports);
  } catch (e) {
    process.stderr.write('tarvex: ' + e.message + '\n');
    process.exit(1);
  }
  receiveInstance(instance);
  return instance.exports;
};
