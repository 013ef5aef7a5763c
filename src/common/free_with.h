#pragma once

// A std::unique_ptr deleter that hands the pointer to a C library's own
// release function: std::unique_ptr<FcPattern, FreeWith<FcPatternDestroy>>.

namespace tamrivo {

template <auto Release>
struct FreeWith {
  template <class T>
  void operator()(T* p) const {
    Release(p);
  }
};

}  // namespace tamrivo
