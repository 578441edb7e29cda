# Reduces the output of `ctest --verbose` to what went wrong, and writes "PASSED FAILED" to the file `counts`.

function fail(name) {
    printf "%sFAILED: %s (%s)\n\n", held, name, build
    fflush()
    held = running = ""
    failed++
    failedHere++
}

# How a program ended without a result: with the status that scripts/run-test heard, or else as ctest's summary says.
function ending(summary) {
    if (status != "")
        return "with status " status
    sub(/^[^#]*#[0-9]+: [^ ]+ \.*(\*\*\*)?/, "", summary)
    sub(/ +[0-9.]+ sec$/, "", summary)
    gsub(/\*\*\*/, " ", summary)
    return "(" summary ")"
}

{ sub(/\r$/, "") }

/^ *Start +[0-9]+: / { held = running = status = ""; failedHere = 0 }

/^ *[0-9]+\/[0-9]+ Test +#/ {
    if ($0 ~ / Passed /)
        next
    if (running != "")
        fail(running ($0 ~ /Timeout/ ? " timed out" : " ended its program " ending($0) "; later tests did not run"))
    else if (!failedHere)
        fail($4 " ended " ending($0) " outside any test")
    next
}

!sub(/^[0-9]+: /, "") || /^(Test command:|Working Directory:|Test timeout computed|\[[-=]+\]|Note: )/ { next }

/^the program ended with status [0-9]+$/ { status = $NF; next }
/^\[ RUN      \] / { running = $4; held = "" }
/\[       OK \] / { passed++; held = running = ""; next }
running != "" && /\[  SKIPPED \] / { printf "%sskipped: %s (%s)\n", held, running, build; held = running = ""; next }
running != "" && /\[  FAILED  \] / { fail(running); next }
{ held = held $0 "\n" }

END { print passed + 0, failed + 0 > counts }
