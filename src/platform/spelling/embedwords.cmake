# Writes the word list into a C++ source as one string.
file(READ ${INPUT} words)
file(WRITE ${OUTPUT} "extern const char kPhilippineWords[];\nconst char kPhilippineWords[] = R\"zendrell_words(${words})zendrell_words\";\n")
