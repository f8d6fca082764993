# The font sets of a run, from the first input file: one line per set in order, its name and the
# number of fonts fontconfig knows with it (set, count). Gives setCount, setName[1..setCount] and
# fontCount[set]. Loaded before the summary that uses it, so that this rule sees the file first.
FNR == NR {
    setCount++
    setName[setCount] = $1
    fontCount[$1] = $2
    next
}

# The targets against floor_widgets, per font set: at the machine's own fonts the program must not
# be slower, nor count more instructions, than its plain-Qt floor; with a large set, where the floor
# pays for the toolkit's font fallback, it must be clearly below it.
function paintLimit(set) {
    return set == "large" ? 0.85 : 1.00
}

function instructionLimit(set) {
    return set == "large" ? 0.80 : 1.00
}
