# Compiles (or, with LINK, links) one refusal plant and keeps what the compiler
# or linker said in OUT, refused or not: the build never stops on a plant, and
# the plant's family test judges OUT (cmake/CheckRefusals.cmake). OUT's first
# line is the exit code and how the plant was compiled.
#   -DCOMPILER=<c++> -DOUT=<file>
#   compiling: -DFLAGS=<response file> -DSOURCE=<plant> [-DOPENING=<header> -DEXPECTED=<file>]
#   linking:   -DLINK=<response file naming the objects>
# A plant is compiled after OPENING, the openings of all plants precompiled;
# one whose refusal does not come so (its own code meets a header it does not
# include, say) is compiled again as written, alone.
function(compile opening)
    execute_process(COMMAND ${COMPILER} -fsyntax-only @${FLAGS} ${opening} -MD -MF ${OUT}.d -MT ${OUT} ${SOURCE}
        RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
    set(code ${code} PARENT_SCOPE)
    set(said "${said}" PARENT_SCOPE)
endfunction()

set(how "as written")
if(LINK)
    execute_process(COMMAND ${COMPILER} -shared @${LINK} -o ${OUT}.so
        RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
    set(how "linked")
elseif(OPENING)
    compile("-include;${OPENING}")
    file(READ ${EXPECTED} expected)
    if(NOT code STREQUAL "0" AND said MATCHES "${expected}")
        set(how "after the shared opening")
    else()
        compile("")
    endif()
else()
    compile("")
endif()
file(WRITE ${OUT} "${code} ${how}\n${said}")
