# The tally's yardstick: a plain count of the texts of a range selection that match the strict
# label grammar (φ, digits, x, digits, a bracketed pipe type, FL+, digits, 芯, a bracketed negative
# number), by diameter, pipe length and pipe type, on the bytes of the host's file (code page 932):
#   LC_ALL=C mawk -f bench/tally_yardstick.awk jwc_temp.txt
BEGIN { RS = "\r\n" }
/^c[hv] / {
    q = index($0, "\"")
    if (q == 0) next
    t = substr($0, q + 1)
    # φ is 83 D3, 芯 90 63 ("\220c").
    if (t !~ /^\203\323[0-9]+x[0-9]+\([^()]+\)FL\+[0-9]+\220c\(-[0-9]+\)$/) next
    x = index(t, "x"); p = index(t, "("); e = index(t, ")")
    n[substr(t, 3, x - 3) " " substr(t, x + 1, p - x - 1) " " substr(t, p, e - p + 1)]++
}
END { for (k in n) print k, n[k] }
