// A nonsquare matrix and the heapchecker are fine.
// A mis-spelled word and regfree'ing are fine; an error occured untill now.
const char* kPlanets = "jupiter, saturn and neptune";
const char* kFolder = "Windows\System folder";
int regfree(void* pattern);
// Hex letters: the mask ffff, deadbeef, U+fdd0..U+fdef and the adb tool; buffers beed used.
