// The page program's files: the data directory that the page gives it, read only, in place of
// Emscripten's whole file system (-sFILESYSTEM=0), which the page's download would carry for a
// handful of calls. These are the system calls that the C and C++ libraries make for the program
// (creating, listing and reading the data directory, and standard error); each returns what a
// POSIX system would, a negative errno for a failure.
//
// The page sets Module.tarvexFiles = { directory, files: [{ name, bytes }] }: the directory, in
// the program's current directory /tarvex, holds the files in that order, as they are listed.
// Until then it exists once the program has made it, empty. A file or a listing opened keeps
// what it was opened on when the page gives other files.
mergeInto(LibraryManager.library, {
  $PageFiles: {
    home: '/tarvex',
    made: {},  // the directories the program made: their paths
    open: [null, null, null],  // by descriptor: { bytes, position } or { names, position }
    // The path made absolute, without '.', '..' or repeated slashes.
    resolve: function(path) {
      var parts = [];
      (path[0] === '/' ? path : PageFiles.home + '/' + path).split('/').forEach(function(part) {
        if (part === '..') parts.pop();
        else if (part !== '' && part !== '.') parts.push(part);
      });
      return '/' + parts.join('/');
    },
    // What the path names: { names } for a directory, { bytes } for a file, or null.
    find: function(path) {
      var given = Module['tarvexFiles'];
      var data = given ? PageFiles.home + '/' + given.directory : null;
      if (path === '/') return { names: ['tarvex'] };
      if (path === PageFiles.home) {
        var names = Object.keys(PageFiles.made).map(function(made) { return made.slice(PageFiles.home.length + 1); });
        if (data && !PageFiles.made[data]) names.push(given.directory);
        return { names: names };
      }
      if (path === data) return { names: given.files.map(function(file) { return file.name; }) };
      if (PageFiles.made[path]) return { names: [] };
      var slash = path.lastIndexOf('/');
      if (data && path.slice(0, slash) === data) {
        var name = path.slice(slash + 1);
        for (var i = 0; i < given.files.length; i++) {
          if (given.files[i].name === name) return { bytes: given.files[i].bytes };
        }
      }
      return null;
    },
    // The open descriptor's entry, or null.
    stream: function(fd) {
      return PageFiles.open[fd] || null;
    },
    // Standard output and error, line by line, as Emscripten's own streams write them.
    lines: { 1: [], 2: [] },
  },

  __syscall_open__deps: ['$PageFiles'],
  __syscall_open: function(path, flags, varargs) {
    var found = PageFiles.find(PageFiles.resolve(UTF8ToString(path)));
    if (!found) return (flags & {{{ cDefine('O_CREAT') }}}) ? -{{{ cDefine('EROFS') }}} : -{{{ cDefine('ENOENT') }}};
    if (flags & {{{ cDefine('O_ACCMODE') }}}) return found.names ? -{{{ cDefine('EISDIR') }}} : -{{{ cDefine('EROFS') }}};
    if (found.bytes && (flags & {{{ cDefine('O_DIRECTORY') }}})) return -{{{ cDefine('ENOTDIR') }}};
    var fd = 3;
    while (PageFiles.open[fd]) fd++;
    PageFiles.open[fd] = found.names ? { names: ['.', '..'].concat(found.names), position: 0 }
                                     : { bytes: found.bytes, position: 0 };
    return fd;
  },

  __syscall_mkdir__deps: ['$PageFiles'],
  __syscall_mkdir: function(path, mode) {
    path = PageFiles.resolve(UTF8ToString(path));
    if (PageFiles.find(path)) return -{{{ cDefine('EEXIST') }}};
    // Only the data directory, in the current directory.
    if (path.lastIndexOf('/') !== PageFiles.home.length || path.slice(0, PageFiles.home.length) !== PageFiles.home) {
      return -{{{ cDefine('EROFS') }}};
    }
    PageFiles.made[path] = true;
    return 0;
  },

  __syscall_stat64__deps: ['$PageFiles'],
  __syscall_stat64: function(path, buf) {
    var found = PageFiles.find(PageFiles.resolve(UTF8ToString(path)));
    if (!found) return -{{{ cDefine('ENOENT') }}};
    HEAPU8.fill(0, buf, buf + {{{ C_STRUCTS.stat.__size__ }}});
    var mode = found.names ? {{{ cDefine('S_IFDIR') }}} | 0x16D /* 0555 */ : {{{ cDefine('S_IFREG') }}} | 0x124 /* 0444 */;
    var size = found.names ? 4096 : found.bytes.length;
    {{{ makeSetValue('buf', C_STRUCTS.stat.st_mode, 'mode', 'i32') }}};
    {{{ makeSetValue('buf', C_STRUCTS.stat.st_nlink, '1', 'i32') }}};
    {{{ makeSetValue('buf', C_STRUCTS.stat.st_size, 'size', 'i64') }}};
    {{{ makeSetValue('buf', C_STRUCTS.stat.st_blksize, '4096', 'i32') }}};
    {{{ makeSetValue('buf', C_STRUCTS.stat.st_blocks, 'Math.ceil(size / 512)', 'i32') }}};
    return 0;
  },

  // Whole records of Emscripten's struct dirent, as many as fit, from where the last call ended.
  __syscall_getdents64__deps: ['$PageFiles'],
  __syscall_getdents64: function(fd, dirp, count) {
    var stream = PageFiles.stream(fd);
    if (!stream) return -{{{ cDefine('EBADF') }}};
    if (!stream.names) return -{{{ cDefine('ENOTDIR') }}};
    var size = {{{ C_STRUCTS.dirent.__size__ }}};
    var pos = 0;
    while (stream.position < stream.names.length && pos + size <= count) {
      var name = stream.names[stream.position];
      var type = stream.position < 2 ? 4 /* DT_DIR */ : 8 /* DT_REG */;
      {{{ makeSetValue('dirp + pos', C_STRUCTS.dirent.d_ino, 'stream.position + 1', 'i64') }}};
      {{{ makeSetValue('dirp + pos', C_STRUCTS.dirent.d_off, '(stream.position + 1) * size', 'i64') }}};
      {{{ makeSetValue('dirp + pos', C_STRUCTS.dirent.d_reclen, C_STRUCTS.dirent.__size__, 'i16') }}};
      {{{ makeSetValue('dirp + pos', C_STRUCTS.dirent.d_type, 'type', 'i8') }}};
      stringToUTF8(name, dirp + pos + {{{ C_STRUCTS.dirent.d_name }}}, 256);
      pos += size;
      stream.position++;
    }
    return pos;
  },

  // Nothing here is a terminal.
  __syscall_ioctl: function(fd, op, varargs) {
    return -{{{ cDefine('ENOTTY') }}};
  },

  fd_read__deps: ['$PageFiles'],
  fd_read: function(fd, iov, iovcnt, pnum) {
    var stream = PageFiles.stream(fd);
    if (!stream) return {{{ cDefine('EBADF') }}};
    if (!stream.bytes) return {{{ cDefine('EISDIR') }}};
    var num = 0;
    for (var i = 0; i < iovcnt; i++) {
      var ptr = {{{ makeGetValue('iov', 'i * ' + C_STRUCTS.iovec.__size__ + ' + ' + C_STRUCTS.iovec.iov_base, 'i32') }}};
      var len = {{{ makeGetValue('iov', 'i * ' + C_STRUCTS.iovec.__size__ + ' + ' + C_STRUCTS.iovec.iov_len, 'i32') }}};
      var part = stream.bytes.subarray(stream.position, stream.position + len);
      HEAPU8.set(part, ptr);
      stream.position += part.length;
      num += part.length;
      if (part.length < len) break;
    }
    {{{ makeSetValue('pnum', 0, 'num', 'i32') }}};
    return 0;
  },

  fd_seek__deps: ['$PageFiles'],
  fd_seek: function(fd, offset_low, offset_high, whence, newOffset) {
    var stream = PageFiles.stream(fd);
    if (!stream) return fd <= 2 ? {{{ cDefine('ESPIPE') }}} : {{{ cDefine('EBADF') }}};
    var offset = offset_high * 0x100000000 + (offset_low >>> 0);
    var base = whence === {{{ cDefine('SEEK_SET') }}} ? 0 : whence === {{{ cDefine('SEEK_CUR') }}} ? stream.position
             : whence === {{{ cDefine('SEEK_END') }}} && stream.bytes ? stream.bytes.length : NaN;
    if (!(base + offset >= 0)) return {{{ cDefine('EINVAL') }}};
    stream.position = base + offset;
    {{{ makeSetValue('newOffset', 0, 'stream.position', 'i64') }}};
    return 0;
  },

  fd_close__deps: ['$PageFiles'],
  fd_close: function(fd) {
    if (!PageFiles.stream(fd)) return fd <= 2 ? 0 : {{{ cDefine('EBADF') }}};
    PageFiles.open[fd] = null;
    return 0;
  },

  // Standard output and error go to Module.print and printErr a line at a time; nothing else can
  // be written.
  fd_write__deps: ['$PageFiles'],
  fd_write: function(fd, iov, iovcnt, pnum) {
    var line = PageFiles.lines[fd];
    if (!line) return {{{ cDefine('EBADF') }}};
    var num = 0;
    for (var i = 0; i < iovcnt; i++) {
      var ptr = {{{ makeGetValue('iov', 'i * ' + C_STRUCTS.iovec.__size__ + ' + ' + C_STRUCTS.iovec.iov_base, 'i32') }}};
      var len = {{{ makeGetValue('iov', 'i * ' + C_STRUCTS.iovec.__size__ + ' + ' + C_STRUCTS.iovec.iov_len, 'i32') }}};
      for (var j = 0; j < len; j++) {
        var byte = HEAPU8[ptr + j];
        if (byte === 10) {
          (fd === 1 ? out : err)(UTF8Decoder.decode(new Uint8Array(line)));
          line.length = 0;
        } else {
          line.push(byte);
        }
      }
      num += len;
    }
    {{{ makeSetValue('pnum', 0, 'num', 'i32') }}};
    return 0;
  },
});
