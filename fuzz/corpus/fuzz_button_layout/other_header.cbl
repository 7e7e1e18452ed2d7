Buttons 80 30
"a" "b" "c" "d"
"unclosed
