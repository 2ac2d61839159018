// Stands in for the simulator in the end-to-end tests that start it: a program that every system
// can start and that ends at once.
int main() {
  return 0;
}
