// The one set of play-through options, plain by default.
#include "play/play_options.h"

PlayOptions playOptions;
