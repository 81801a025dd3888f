// A library of the Node program's glue (--js-library). emscripten's file system opens Node's
// crypto module for /dev/random when it starts, some 3 ms of every start-up; the program reads
// no random device, so the module is opened at the first read of one.
mergeInto(LibraryManager.library, {
  $getRandomDevice: function() {
    var crypto;
    return function() {
      crypto = crypto || require('crypto');
      return crypto.randomBytes(1)[0];
    };
  },
});
