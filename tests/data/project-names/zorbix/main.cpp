// The zorbix tool reads the files.
// Write to 6489 Calle Real, Suite E.
// Set the Prescence level, then the Prescence gain.
int main() { return 0; }
