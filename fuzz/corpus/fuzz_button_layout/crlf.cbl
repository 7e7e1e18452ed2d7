#1.1# "Show Night" 95 40 2 3 1
"Mute" "/ch/##/mix/on ,i 0 1-8"
"Vox" "set ch 1 name 'Lead Vox' on"
"Go" "launch tid 3"
