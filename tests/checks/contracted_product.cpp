// A product and a sum that a compiler allowed to contract them fuses into one operation: what the
// binary checks must refuse, compiled by each target's own compiler (check_refuses_contraction.cmake).
double contracted_product(double a, double b, double c) { return a * b + c; }
