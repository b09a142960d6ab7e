// Build-time embedder: turns the files of the data folder into a C++ table, so that the
// one `verox` binary can lay down its installation anywhere.
//
//   verox_embed OUT.cpp DATA_DIR FILE...   FILE paths relative to DATA_DIR

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: verox_embed OUT.cpp DATA_DIR FILE...\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "#include \"install/embedded_data.h\"\n\nnamespace verox {\nnamespace {\n";
  const std::string dataDir = argv[2];
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(dataDir + "/" + argv[i], std::ios::binary);
    if (!in) {
      std::cerr << "verox_embed: cannot read " << argv[i] << '\n';
      return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out << "const unsigned char kFile" << i << "[] = {";
    for (size_t k = 0; k < bytes.size(); ++k) {
      if (k % 24 == 0) out << "\n";
      out << static_cast<int>(static_cast<unsigned char>(bytes[k])) << ',';
    }
    out << "0};\n";
  }
  out << "}  // namespace\n\nconst std::vector<EmbeddedFile>& EmbeddedData() {\n"
         "  static const std::vector<EmbeddedFile> files = {\n";
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(dataDir + "/" + argv[i], std::ios::binary | std::ios::ate);
    out << "      {\"" << argv[i] << "\", {reinterpret_cast<const char*>(kFile" << i << "), "
        << static_cast<long long>(in.tellg()) << "}},\n";
  }
  out << "  };\n  return files;\n}\n\n}  // namespace verox\n";
  return out ? 0 : 1;
}
