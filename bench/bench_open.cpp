// Start-up and window-opening times, run by hand (see README).
int main() { return 0; }
