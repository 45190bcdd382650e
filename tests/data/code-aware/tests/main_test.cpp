// Test data below is made up; this commment is still prose.
const char* name = "zzqxdata";
