# Summarises the callgrind instruction counts (program, to_paint, close, helpers, status) and their
# ratios; helpers is the number of processes the program forked without exec. Runs with awk -F '\t'.

NR == 1 {
    next
}

{
    toPaint[$1] = $2
    closing[$1] = $3
    helpers[$1] = $4
    status[$1] = $5
}

function ratio(a, b) {
    return (a + 0 > 0 && b + 0 > 0) ? sprintf("%.4f", a / b) : "-"
}

END {
    split("floor_empty floor_widgets primzahl", order, " ")
    print "callgrind: ausgeführte Instruktionen (Ir)"
    printf "  %-14s %15s %13s %15s  %s\n", "Programm", "bis Bild", "Schließen", "Forks o. exec", "Status"
    for (k = 1; k <= 3; k++) {
        p = order[k]
        printf "  %-14s %15s %13s %15s  %s\n", p, toPaint[p], closing[p], helpers[p], status[p]
    }
    print "Verhältnisse (bis zum ersten Bild)"
    printf "  primzahl / floor_widgets     %s\n", ratio(toPaint["primzahl"], toPaint["floor_widgets"])
    printf "  floor_widgets / floor_empty  %s\n", ratio(toPaint["floor_widgets"], toPaint["floor_empty"])
    print "  (Beim selben Programm schwankt der Zählwert von Lauf zu Lauf um etwa 0,1 %.)"
}
