// An empty program: the layer it links must resolve every call within itself and the
// layers below it.
int main() { return 0; }
