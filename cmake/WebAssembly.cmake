# The WebAssembly programs. tarvex.js with tarvex.wasm beside it is the program for Node: its glue
# reads the wasm from its own folder (src/node/read_wasm.js), so that `node tarvex.js` runs it
# from anywhere, and opens Node's crypto module only if a random device is read. tarvex_web.js
# with tarvex_web.wasm is the program for the page in web/: an ES module whose reads wait for the
# page (Asyncify) and whose data directory the page fills from its own store (web/program.js,
# from web/store.js) before the program starts.
set(tarvex_node_glue ${CMAKE_CURRENT_SOURCE_DIR}/src/node/read_wasm.js
                     ${CMAKE_CURRENT_SOURCE_DIR}/src/node/lazy_random_device.js)
target_link_options(tarvex PRIVATE -sENVIRONMENT=node
                    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/src/node/read_wasm.js"
                    "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/src/node/lazy_random_device.js")
set_property(TARGET tarvex APPEND PROPERTY LINK_DEPENDS ${tarvex_node_glue})

tarvex_add_core(tarvex_page_core STATIC SOFTWARE)
add_executable(tarvex_web src/main_web.cpp src/console/page_console_web.cpp
                          src/console/figure_view_web.cpp src/console/page_imports_web.cpp)
target_link_libraries(tarvex_web PRIVATE tarvex_page_core)
set_target_properties(tarvex_page_core tarvex_web PROPERTIES TARVEX_PAGE ON)
# It is optimised as one program with the C and C++ libraries (at link time), which leaves out
# what none of its calls reaches.
target_compile_options(tarvex_page_core PUBLIC -flto)
target_link_options(tarvex_web PRIVATE -flto)
# C++ exceptions are caught only where the page's program catches them: Ctrl-C's InputInterrupted
# in RunCommandLine (and in RunSession and RunInPage, should it be inlined there), a failure in
# main and ExitStatus; by their names as the compiler gives them. Elsewhere, the libraries too, no
# call is wrapped in a JavaScript try, which is most of what the exceptions cost, and a throw
# passes those frames without running their destructors. Only Ctrl-C passes frames while a
# session goes on, those waiting for a read (the Asyncify list below), whose locals hold nothing
# but memory: their few strings stay allocated until the session ends, with the instance that is
# the session.
set(tarvex_page_catches "-sEXCEPTION_CATCHING_ALLOWED=[main,_ZN12_GLOBAL__N_19RunInPageER10PageOutput,\
_Z10RunSessionR7Console,_Z14RunCommandLineR7Console,_Z10ExitStatusSt13exception_ptrR10TextOutputS1_]")
target_compile_options(tarvex_page_core PUBLIC ${tarvex_page_catches})
target_link_options(tarvex_web PRIVATE ${tarvex_page_catches})
# Its size is what a first visit waits for (bench/page_size.py): wasm-opt optimises it for size,
# the small allocator serves a calculator's few allocations, the glue reads only the module
# settings that web/program.js gives (INCOMING_MODULE_JS_API) and decodes text with the browser's
# TextDecoder alone, and its files are the data directory alone (page_files_web.js), not
# Emscripten's file system.
# Asyncify lets a read wait for the page; it instruments every function that can be on the stack
# while a read waits, and is the page program's largest cost. By default it assumes that every
# indirect call and every call that may throw (JavaScript's invoke_*) can reach the read: nearly
# all the code. The list instead names what can be on the stack, safe by construction: every read
# goes through Console::ReadLine (to the page's line source), which needs a Console that is not
# const, and the program passes one only as a parameter `Console&` (never held in an object, never
# by pointer). So a function that can reach a read is main, RunInPage, Console::ReadLine, the
# page's ReadLine, or has `Console&` in its name: its own parameters, or those of the function it
# is a lambda of, or of the lambda a library template calls. Added: the tables' call trampolines
# (dynCall_*, for the calls that may throw) and the bodies that wasm-opt merges similar functions
# into. The names are as in the name section, `&` written `#` (emcc's escape). A function missing
# here would break a read without a word: the browser tests run every command in the page.
target_link_options(tarvex_web PRIVATE
                    -Oz
                    -sASYNCIFY=1
                    "-sASYNCIFY_ONLY=[main,*RunInPage*,Console::ReadLine*,Page*ReadLine*,*Console#*,*dynCall_*,byn*mgfn-shared*]"
                    -sMODULARIZE=1
                    -sEXPORT_ES6=1
                    -sEXPORT_NAME=createTarvex
                    -sENVIRONMENT=web
                    -sMALLOC=emmalloc
                    -sTEXTDECODER=2
                    -sINCOMING_MODULE_JS_API=[print,printErr,onAbort,preRun,instantiateWasm]
                    -sEXPORTED_RUNTIME_METHODS=addRunDependency,removeRunDependency
                    -sFILESYSTEM=0
                    --js-library ${CMAKE_CURRENT_SOURCE_DIR}/src/console/page_files_web.js)
set_property(TARGET tarvex_web APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/src/console/page_files_web.js)
