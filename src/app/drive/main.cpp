// vozuziru-drive: plays a script of user actions against the windows.
int main() { return 0; }
