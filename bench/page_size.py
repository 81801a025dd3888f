#!/usr/bin/env python3
"""Builds the page's program with function names and prints its size and what weighs most.

    page_size.py [--build DIR] [--top N] [--no-build]

The page's program is tarvex_web.wasm with its glue tarvex_web.js (cmake/WebAssembly.cmake),
built here in DIR (default build-page-size in the checkout) with --profiling-funcs, which keeps
a name section and changes nothing else, and with a link map (tarvex_web.map). The size printed
is the page's download: the wasm without its custom sections (the names) plus the glue, each
through gzip -9.
The weights are the code section's function bodies, by function and by where each comes from: the
program is optimised at link time together with its libraries, so the library is told by the
function's name (C++ names in std are libc++'s, C names the C library's and the runtime's), and a
link map without that optimisation gives the source file or the library's member; and the glue's
top-level definitions (its file system, Asyncify, the exceptions' runtime ...).
"""
import argparse
import collections
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TARGET = 100_000


def gzipped_size(data):
    return len(subprocess.run(["gzip", "-9", "-n", "-c"], input=data, stdout=subprocess.PIPE,
                              check=True).stdout)


def leb(data, pos):
    """Reads an unsigned LEB128 number; returns it and the position after it."""
    value = shift = 0
    while True:
        byte = data[pos]
        pos += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, pos


def wasm_name(data, pos):
    length, pos = leb(data, pos)
    return data[pos:pos + length].decode("utf-8", "replace"), pos + length


def sections(data):
    """Yields (id, custom name or None, start, end of its content, whole section bytes)."""
    if data[:8] != b"\0asm\1\0\0\0":
        raise SystemExit("page_size.py: not a WebAssembly module")
    pos = 8
    while pos < len(data):
        begin = pos
        section_id = data[pos]
        size, pos = leb(data, pos + 1)
        end = pos + size
        name = wasm_name(data, pos)[0] if section_id == 0 else None
        yield section_id, name, pos, end, data[begin:end]
        pos = end


SECTION_NAMES = {1: "type", 2: "import", 3: "function", 4: "table", 5: "memory", 6: "global",
                 7: "export", 8: "start", 9: "element", 10: "code", 11: "data", 12: "data count",
                 13: "tag"}


def imported_functions(data, pos):
    count, pos = leb(data, pos)
    functions = 0
    for _ in range(count):
        _, pos = wasm_name(data, pos)
        _, pos = wasm_name(data, pos)
        kind = data[pos]
        pos += 1
        if kind == 0:  # function: type index
            _, pos = leb(data, pos)
            functions += 1
        elif kind == 1:  # table: element type, limits
            pos = limits(data, pos + 1)
        elif kind == 2:  # memory: limits
            pos = limits(data, pos)
        elif kind == 3:  # global: value type, mutability
            pos += 2
        elif kind == 4:  # tag: attribute, type index
            _, pos = leb(data, pos + 1)
    return functions


def limits(data, pos):
    flags = data[pos]
    _, pos = leb(data, pos + 1)
    if flags & 1:
        _, pos = leb(data, pos)
    return pos


def function_names(data, pos, end):
    names = {}
    _, pos = wasm_name(data, pos)  # "name"
    while pos < end:
        kind = data[pos]
        size, pos = leb(data, pos + 1)
        if kind == 1:
            count, p = leb(data, pos)
            for _ in range(count):
                index, p = leb(data, p)
                names[index], p = wasm_name(data, p)
        pos += size
    return names


def read_module(path):
    """The module's sizes by section, its bytes without custom sections, and (name, size) of
    every function body."""
    with open(path, "rb") as f:
        data = f.read()
    by_section = collections.Counter()
    stripped = bytearray(data[:8])
    imports = 0
    names = {}
    bodies = []
    for section_id, custom, start, end, whole in sections(data):
        if section_id == 0:
            by_section[f"custom {custom}"] += len(whole)
            if custom == "name":
                names = function_names(data, start, end)
            continue
        by_section[SECTION_NAMES.get(section_id, str(section_id))] += len(whole)
        stripped += whole
        if section_id == 2:
            imports = imported_functions(data, start)
        elif section_id == 10:
            count, pos = leb(data, start)
            for _ in range(count):
                size, body = leb(data, pos)
                bodies.append(body + size - pos)
                pos = body + size
    functions = [(names.get(imports + i, f"function {imports + i}"), size)
                 for i, size in enumerate(bodies)]
    return by_section, bytes(stripped), functions


# A link map's lines under CODE: an input, "  -  offset  size  FILE:(mangled symbol)", then its
# symbol as the name section has it (demangled), on a line of its own.
MAP_SECTION = re.compile(r"^\s+-\s+[0-9a-f]+\s+[0-9a-f]+ (\S+)$")  # one blank before its name
MAP_INPUT = re.compile(r"^\s+-\s+\S+\s+\S+\s+(\S+?):\((.+)\)$")
MAP_SYMBOL = re.compile(r"^\s+-\s+\S+\s+\S+\s+(.+)$")


def symbol_origins(map_path):
    """Function name -> the file or archive member the linker took it from."""
    origins = {}
    in_code = False
    last = None
    with open(map_path) as f:
        for line in f:
            section = MAP_SECTION.match(line)
            if section:
                in_code = section.group(1) == "CODE"
                continue
            if not in_code:
                continue
            match = MAP_INPUT.match(line)
            if match:
                last = match.group(1)
                origins.setdefault(match.group(2), last)
            elif last and MAP_SYMBOL.match(line):
                origins.setdefault(MAP_SYMBOL.match(line).group(1), last)
                last = None
    return origins


def origin(path):
    """(library, source) of a function's input file: the program's own sources are "tarvex",
    a system library's are its archive members."""
    archive = re.match(r"(.*/)?([^/(]+)\.a\(([^)]+)\)$", path)
    if not archive:
        return "tarvex", os.path.basename(path)
    _, library, member = archive.groups()
    if library.startswith("libtarvex"):
        return "tarvex", member
    library = re.sub(r"-(mt|except|noexcept|debug|optz).*$", "", library)
    return library, f"{library}: {member}"


def library_by_name(name):
    """The library a function comes from, told by its name as the name section gives it."""
    if "(" not in name:
        return "C library, allocator and runtime (C names)"
    head = name.split("(")[0]
    if re.match(r"(\S+ )?(std::|__cxxabiv1::|operator (new|delete))", head):
        return "the C++ library (std::, its templates as the program uses them too)"
    return "tarvex"


def glue_definitions(glue):
    """(name, raw bytes) of the glue's top-level definitions, from Debian's acorn parser (which
    emcc uses too)."""
    script = r"""
      const acorn = require('acorn');
      const text = require('fs').readFileSync(0, 'utf8');
      const program = acorn.parse(text, { ecmaVersion: 2022, sourceType: 'module' });
      // MODULARIZE: the definitions are the body of the function that the factory returns.
      let body = program.body;
      const factory = body[0]?.declarations?.[0]?.init?.callee?.body?.body;
      const inner = factory?.find((node) => node.type === 'ReturnStatement')?.argument?.body?.body;
      if (inner) body = inner;
      const name = (node) => node.type === 'FunctionDeclaration' ? node.id.name
        : node.type === 'VariableDeclaration' ? node.declarations.map((d) => d.id.name).join(', ')
        : '(statements)';
      console.log(JSON.stringify(body.map((node) => [name(node), node.end - node.start])));
    """
    env = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    result = subprocess.run(["node", "-e", script], input=glue, stdout=subprocess.PIPE,
                            env=env)
    if result.returncode != 0:
        return None
    rows = collections.Counter()
    for name, size in json.loads(result.stdout):
        rows[name] += size
    return rows.most_common()


def print_table(title, rows, total, top):
    print(f"\n{title}")
    for name, size in rows[:top]:
        print(f"  {size:9,}  {100 * size / total:5.1f}%  {name}")
    if len(rows) > top:
        rest = sum(size for _, size in rows[top:])
        print(f"  {rest:9,}  {100 * rest / total:5.1f}%  ({len(rows) - top} more)")


def build(folder):
    """Builds tarvex_web; where it was linked again, links it once more with a link map."""
    if not os.path.exists(os.path.join(folder, "CMakeCache.txt")):
        # emcc drops a linker's --Map and prints its wasm-ld command with -v: the map comes from
        # running that command again.
        subprocess.run(["cmake", "-S", ROOT, "-B", folder, "--toolchain",
                        os.path.join(ROOT, "cmake/toolchains/wasm32-emscripten.cmake"),
                        "-DCMAKE_BUILD_TYPE=Release", "-DTARVEX_TESTS=OFF",
                        "-DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs -v"],
                       check=True, stdout=subprocess.DEVNULL)
    result = subprocess.run(["cmake", "--build", folder, "--target", "tarvex_web", "-j2"],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    links = [line for line in result.stdout.splitlines()
             if re.search(r'wasm-ld(-\d+)?"? ', line) and "tarvex_web" in line]
    if result.returncode != 0:
        sys.stdout.write(result.stdout)
        raise SystemExit("page_size.py: the build failed")
    if links:
        command = [arg for arg in shlex.split(links[-1])]
        out = command.index("-o")
        command[out + 1] = os.path.join(folder, "tarvex_web.map.wasm")
        command.append("--Map=" + os.path.join(folder, "tarvex_web.map"))
        subprocess.run(command, cwd=folder, check=True)
        os.remove(os.path.join(folder, "tarvex_web.map.wasm"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build-page-size"))
    parser.add_argument("--top", type=int, default=25)
    parser.add_argument("--no-build", action="store_true", help="measure what DIR holds")
    args = parser.parse_args()
    folder = os.path.abspath(args.build)
    if not args.no_build:
        build(folder)

    by_section, wasm, functions = read_module(os.path.join(folder, "tarvex_web.wasm"))
    with open(os.path.join(folder, "tarvex_web.js"), "rb") as f:
        glue = f.read()
    wasm_gz, glue_gz = gzipped_size(wasm), gzipped_size(glue)
    total = wasm_gz + glue_gz
    print(f"page program, gzip -9: {total:,} bytes (wasm {wasm_gz:,} of {len(wasm):,}; "
          f"glue {glue_gz:,} of {len(glue):,}); target <= {TARGET:,}: "
          f"{'ok' if total <= TARGET else 'MISSED'}")

    print_table("wasm by section (raw bytes)", by_section.most_common(),
                sum(by_section.values()), len(by_section))
    code = sum(size for _, size in functions)
    by_function = sorted(functions, key=lambda r: -r[1])
    print_table(f"code by function (raw bytes of {code:,})", by_function, code, args.top)

    map_path = os.path.join(folder, "tarvex_web.map")
    origins = symbol_origins(map_path) if os.path.exists(map_path) else {}
    by_source = collections.Counter()
    for name, size in functions:
        # wasm-opt keeps a function's linked name; one it made has none in the map.
        path = origins.get(name)
        by_source[origin(path)[1] if path else "(made by wasm-opt)"] += size
    by_library = collections.Counter()
    for name, size in functions:
        by_library[library_by_name(name)] += size
    print_table("code by library, told by the names (raw bytes)", by_library.most_common(),
                code, args.top)
    # Optimised at link time, the code is all of one object, which the map names lto.tmp.
    if by_source and max(by_source.values()) < 0.5 * code:
        print_table("code by source file or library member (raw bytes)",
                    by_source.most_common(), code, args.top)
    definitions = glue_definitions(glue)
    if definitions:
        print_table(f"glue by top-level definition (raw bytes of {len(glue):,})", definitions,
                    sum(size for _, size in definitions), args.top)
    return 0 if total <= TARGET else 1


if __name__ == "__main__":
    sys.exit(main())
