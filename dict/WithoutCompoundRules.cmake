# Copies a Hunspell affix file without its COMPOUNDRULE lines.
# The English pairs' compound rules only build ordinal numbers ("1st", "22nd"), and the spelling
# check never asks about a word with digits; yet any rule makes Hunspell run its compound search,
# with a clock reading, for every unknown word asked: a sixth of a run on a large tree.
# Usage: cmake -DIN=en_US.aff -DOUT=dict/en_US.aff -P WithoutCompoundRules.cmake
file(READ ${IN} text)
string(REGEX REPLACE "\nCOMPOUNDRULE[^\n]*" "" text "${text}")
file(WRITE ${OUT}.tmp "${text}")
file(RENAME ${OUT}.tmp ${OUT})
