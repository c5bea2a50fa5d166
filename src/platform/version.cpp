// Keeps ruvo_core non-empty while the layers are being laid.
namespace ruvo {
const char* Version() { return "0.1"; }
}
