# Prints the output of `addr2line -Cfi` as "at file:line function", leaving out the frames that tell a reader nothing.

NR % 2 { name = $0; next }
name ~ /^([a-z]+ )?testing::|^RUN_ALL_TESTS|CRTStartup|checkedheap::|^operator (new|delete)|CaptureStack/ { next }
/\/include\/c\+\+\/|core\/heap\/|:[?0]$/ { next }
{
    sub(/ \(discriminator.*/, "")
    sub(/^.*build\/(checked|product)\/(\.\.\/\.\.\/)?/, "")
    printf "    at %s  %.110s\n", $0, name
}
