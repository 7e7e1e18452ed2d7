#1.0# "Old" 80 30 3 1
"a" "mute ch 1"
"b" "mute ch 2"
