// A file that uses std::vector without including <vector>: it compiles
// after ConVector.cpp in their unit, and alone it must not.
namespace prova_unita {

int Secondo() { return static_cast<int>(std::vector<int>{1, 2, 3}.size()); }

}  // namespace prova_unita
