# The font sets of a run, from the first input file: one line per set in order, its name and the
# number of fonts fontconfig knows with it (set, count). Gives setCount, setName[1..setCount] and
# fontCount[set]. Loaded before the summary that uses it, so that this rule sees the file first.
FNR == NR {
    setCount++
    setName[setCount] = $1
    fontCount[$1] = $2
    next
}

# The targets against floor_widgets, per font set: the program must not be slower to its first
# paint than its plain-Qt floor, with either set; over the whole start (through the work queued
# behind the paint until the window is idle) it must count no more instructions and take no more
# memory at its peak than the floor, with either set; and its paint should grow little from the
# machine's fonts to the large set. Both register every font with the toolkit, as the toolkit does:
# no documented way lets a program have the toolkit register fewer, so the growth is the toolkit's.
function paintLimit(set) {
    return 1.00
}

function instructionLimit(set) {
    return 1.00
}

function memoryLimit(set) {
    return 1.00
}

function growthLimit() {
    return 1.15
}
