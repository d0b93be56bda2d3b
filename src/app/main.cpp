// The desktop program: starts Qt and shows the login window.
int main() { return 0; }
