# pip's build of the Python module (extensoes/python): `pip install .` from
# these sources. The module is compiled with the check's C++ sources, and its
# version is the project's, read from the top CMakeLists.txt, where it is
# written once.
import os
import re

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

with open("CMakeLists.txt", encoding="utf-8") as f:
    versao = re.search(r"^project\(confere_digitos VERSION ([0-9.]+)", f.read(), re.M).group(1)

os.makedirs("build/pip", exist_ok=True)
fontes_documentos = sorted("documentos/" + n for n in os.listdir("documentos") if n.endswith(".cpp"))


class Compila(build_ext):
    """The C glue as C11 and the check as C++17: setuptools gives every source
    the same flags, and one language's standard is an error in the other."""

    def build_extensions(self):
        compila = self.compiler._compile

        def por_lingua(obj, src, ext, cc_args, extra_postargs, pp_opts):
            padrao = "-std=c++17" if src.endswith(".cpp") else "-std=c11"
            compila(obj, src, ext, cc_args, extra_postargs + [padrao], pp_opts)

        self.compiler._compile = por_lingua
        super().build_extensions()

    def run(self):
        super().run()
        # The stub beside the module, for type checkers.
        if not self.inplace:
            self.copy_file("extensoes/python/confere_digitos.pyi", self.build_lib)


setup(
    version=versao,
    ext_modules=[
        Extension(
            "confere_digitos",
            sources=["extensoes/python/confere_digitos.c"] + fontes_documentos,
            include_dirs=["documentos/include", "documentos", "documentos/interno"],
            define_macros=[("CONFERE_VERSAO", '"%s"' % versao)],
            language="c++",
        )
    ],
    cmdclass={"build_ext": Compila},
    # The module alone: none of these folders is a Python package.
    packages=[],
    py_modules=[],
    # What the build leaves goes under build/, as CMake's does.
    options={"build": {"build_base": "build/pip"}, "egg_info": {"egg_base": "build/pip"}},
)
