-- Verbalia demo data: cash advances of a small municipality in 2025 and 2026.
-- Two requisitions of 2024 show an old process and a number past 0327
-- (0328/24 is 32824).
-- Run after schema.sql on an empty database (foreign keys on).
-- Money columns hold ten-thousandths of a real (500,00 is 5000000).
-- The process counter file should hold ano = 2026, number = 0010.


-- Government bodies
INSERT INTO Orgao (IDORGAO, ORGAO) VALUES
    (1, 'Secretaria Municipal de Administração'),
    (2, 'Secretaria Municipal de Educação'),
    (3, 'Secretaria Municipal de Saúde'),
    (4, 'Secretaria Municipal de Obras e Serviços Urbanos'),
    (5, 'Secretaria Municipal de Assistência Social'),
    (6, 'Secretaria Municipal de Finanças');

-- Expense purposes
INSERT INTO Finalidade (ID, FINALIDADE) VALUES
    (1, 'Miúdas'),
    (2, 'Viagens'),
    (3, 'Cursos'),
    (4, 'Combustível'),
    (5, 'Material de Consumo'),
    (6, 'Serviços Terceiros'),
    (7, 'Alimentação');

-- Advance types of each body (the last one inactive)
INSERT INTO Tipos (SEQUENCIA, IDORGAO, TIPO, ELEMENTO, LEI, MATERIAIS, PRAZO, ATIVO) VALUES
    (1, 1, 'Miúdas', '339030 - Outros Materiais de Consumo', 'Lei Municipal nº 2.145, de 12 de março de 2009, arts. 68 a 73 (regime de adiantamento),
regulamentada pelo Decreto Municipal nº 4.310, de 3 de fevereiro de 2021.', 'Material de expediente, de limpeza e pequenos reparos
de pronto pagamento.', '30 dias', 1),
    (2, 1, 'Viagens', '339033 - Passagens e Locomoções', 'Lei Municipal nº 2.145, de 12 de março de 2009, arts. 68 a 73 (regime de adiantamento),
regulamentada pelo Decreto Municipal nº 4.310, de 3 de fevereiro de 2021.', 'Combustível, pedágio, hospedagem e alimentação
de servidores em viagem a serviço.', '05 dias', 1),
    (3, 2, 'Miúdas', '339030 - Outros Materiais de Consumo', 'Lei Municipal nº 2.145, de 12 de março de 2009, arts. 68 a 73 (regime de adiantamento),
regulamentada pelo Decreto Municipal nº 4.310, de 3 de fevereiro de 2021.', 'Material de expediente e pedagógico de pronto pagamento
para as unidades escolares.', '30 dias', 1),
    (4, 2, 'Cursos', '339039 - Outros Serviços de Terceiros (Jurídica)', 'Lei Municipal nº 2.145, de 12 de março de 2009, arts. 68 a 73 (regime de adiantamento),
regulamentada pelo Decreto Municipal nº 4.310, de 3 de fevereiro de 2021.', 'Inscrições em cursos, congressos e treinamentos,
com deslocamento e alimentação dos participantes.', '60 dias', 1),
    (5, 3, 'Miúdas', '339030 - Outros Materiais de Consumo', 'Lei Municipal nº 2.145, de 12 de março de 2009, arts. 68 a 73 (regime de adiantamento),
regulamentada pelo Decreto Municipal nº 4.310, de 3 de fevereiro de 2021.', 'Material de consumo e pequenos reparos
nas unidades de saúde.', '30 dias', 1),
    (6, 3, 'Viagens', '339033 - Passagens e Locomoções', 'Lei Municipal nº 2.145, de 12 de março de 2009, arts. 68 a 73 (regime de adiantamento),
regulamentada pelo Decreto Municipal nº 4.310, de 3 de fevereiro de 2021.', 'Combustível, pedágio, hospedagem e alimentação
de servidores e pacientes em deslocamento.', '05 dias', 1),
    (7, 4, 'Combustível', '339030 - Outros Materiais de Consumo', 'Lei Municipal nº 2.145, de 12 de março de 2009, arts. 68 a 73 (regime de adiantamento),
regulamentada pelo Decreto Municipal nº 4.310, de 3 de fevereiro de 2021.', 'Combustível e lubrificantes para máquinas
e veículos da frota de obras.', '30 dias', 1),
    (8, 4, 'Serviços Terceiros', '339036 - Outros Serviços de Terceiros (Fisica)', 'Lei Municipal nº 2.145, de 12 de março de 2009, arts. 68 a 73 (regime de adiantamento),
regulamentada pelo Decreto Municipal nº 4.310, de 3 de fevereiro de 2021.', 'Serviços eventuais de pessoa física: pedreiro,
eletricista, encanador e capina.', '30 dias', 1),
    (9, 5, 'Alimentação', '339032 - Outros Materiais de Distribuição Gratuita', 'Lei Municipal nº 2.145, de 12 de março de 2009, arts. 68 a 73 (regime de adiantamento),
regulamentada pelo Decreto Municipal nº 4.310, de 3 de fevereiro de 2021.', 'Gêneros alimentícios para as oficinas e eventos
dos centros de referência.', '30 dias', 1),
    (10, 6, 'Material de Consumo', '339030 - Outros Materiais de Consumo', 'Lei Municipal nº 2.145, de 12 de março de 2009, arts. 68 a 73 (regime de adiantamento),
regulamentada pelo Decreto Municipal nº 4.310, de 3 de fevereiro de 2021.', 'Material de expediente da tesouraria.', '30 dias', 0);

-- Expense authorisers (one inactive)
INSERT INTO Executor (ORDEM, IDORGAO, NOME, RG, CPF, FUNCAO, ATIVO) VALUES
    (1, 1, 'Carlos Eduardo Martins', 'MG-12.345.678', '284.619.357-64', 'Secretário Municipal de Administração', 1),
    (2, 1, 'Regina Célia Andrade', 'MG-8.765.432', '531.072.846-53', 'Secretária Adjunta de Administração', 0),
    (3, 2, 'Helena Maria Figueiredo', 'MG-10.203.405', '706.384.152-17', 'Secretária Municipal de Educação', 1),
    (4, 3, 'Roberto Alves Nogueira', 'MG-11.456.789', '419.526.038-89', 'Secretário Municipal de Saúde', 1),
    (5, 3, 'Patrícia Gomes Ribeiro', 'MG-13.579.246', '862.105.473-62', 'Diretora do Fundo Municipal de Saúde', 1),
    (6, 4, 'José Antônio Pereira', 'MG-9.876.543', '137.640.295-52', 'Secretário Municipal de Obras', 1),
    (7, 5, 'Marta Regina Souza', 'MG-14.258.369', '954.318.207-88', 'Secretária Municipal de Assistência Social', 1),
    (8, 6, 'Fernando Luiz Carvalho', 'MG-7.654.321', '620.957.314-25', 'Secretário Municipal de Finanças', 1);

-- Responsible servants (one inactive)
INSERT INTO Tomador (ID, NOME1, CARGO, RG1, CPF1, ATIVO) VALUES
    (1, 'Ana Paula Ferreira Lima', 'Assistente Administrativo', 'MG-15.102.334', '348.271.906-31', 1),
    (2, 'João Batista Rocha', 'Motorista', 'MG-6.443.210', '275.803.641-07', 1),
    (3, 'Mariana Costa Rezende', 'Professora', 'MG-16.789.012', '813.462.579-73', 1),
    (4, 'Luiz Fernando Almeida', 'Enfermeiro', 'MG-12.908.765', '596.124.083-51', 1),
    (5, 'Sebastião Moreira Dias', 'Encarregado de Obras', 'MG-5.321.987', '041.735.962-43', 1),
    (6, 'Cláudia Ramos Teixeira', 'Assistente Social', 'MG-14.667.120', '762.058.431-53', 1),
    (7, 'Paulo Henrique Barbosa', 'Agente Administrativo', 'MG-11.234.500', '183.947.620-69', 0),
    (8, 'Renata Oliveira Campos', 'Coordenadora Pedagógica', 'MG-17.450.981', '457.602.918-58', 1);

-- Budget allocations of each type for 2025 and 2026
INSERT INTO Dotacao (ID, IDTIPO, DESCRICAO, DOTACAO, ANO, IDORGAO) VALUES
    (1, 1, 'Manutenção da Secretaria de Administração', 112, 2025, 1),
    (2, 1, 'Manutenção da Secretaria de Administração', 118, 2026, 1),
    (3, 2, 'Deslocamentos a serviço - Administração', 115, 2025, 1),
    (4, 2, 'Deslocamentos a serviço - Administração', 121, 2026, 1),
    (5, 3, 'Manutenção do Ensino Fundamental', 245, 2025, 2),
    (6, 3, 'Manutenção do Ensino Fundamental', 251, 2026, 2),
    (7, 4, 'Formação continuada de professores', 248, 2025, 2),
    (8, 4, 'Formação continuada de professores', 254, 2026, 2),
    (9, 5, 'Manutenção da Atenção Básica', 402, 2025, 3),
    (10, 5, 'Manutenção da Atenção Básica', 410, 2026, 3),
    (11, 6, 'Tratamento fora do domicílio', 405, 2025, 3),
    (12, 6, 'Tratamento fora do domicílio', 413, 2026, 3),
    (13, 6, 'Vigilância em Saúde - recursos estaduais', 414, 2026, 3),
    (14, 7, 'Conservação de estradas vicinais', 530, 2025, 4),
    (15, 7, 'Conservação de estradas vicinais', 536, 2026, 4),
    (16, 8, 'Manutenção de próprios municipais', 533, 2025, 4),
    (17, 8, 'Manutenção de próprios municipais', 539, 2026, 4),
    (18, 9, 'Proteção Social Básica - CRAS', 611, 2025, 5),
    (19, 9, 'Proteção Social Básica - CRAS', 617, 2026, 5),
    (20, 10, 'Manutenção da Tesouraria', 702, 2025, 6);

-- Legal clauses
INSERT INTO Inciso (ID, TIPO, DESCRICAO, CATEGORIA, PRAZO, ATIVO) VALUES
    (1, 1, 'Lei Municipal nº 2.145/2009, art. 68, inciso I: despesas miúdas e de pronto pagamento
que, por sua natureza, não comportem o processo normal de aquisição.', 'Pronto pagamento', 30, 1),
    (2, 2, 'Lei Municipal nº 2.145/2009, art. 68, inciso II: despesas com viagens e locomoção
de servidores a serviço do Município.', 'Viagens', 5, 1),
    (3, 4, 'Lei Municipal nº 2.145/2009, art. 68, inciso III: inscrições em cursos, congressos
e treinamentos de interesse da Administração.', 'Capacitação', 60, 1),
    (4, 6, 'Lei Municipal nº 2.145/2009, art. 68, inciso II: deslocamento de pacientes e
acompanhantes para tratamento fora do domicílio.', 'Viagens', 5, 1);

-- Requisitions: process number = sequence * 100 + two-digit year
INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE, JUSTIFICATIVA, FICHA) VALUES
    (125, '2025-02-10', 1, 1, 5000000, 1, 'Aquisição de material de expediente e pequenos reparos no prédio da Prefeitura.', '112'),  -- 0001/25: 500,00
    (225, '2025-03-18', 4, 4, 8000000, 6, 'Transporte de pacientes para consultas especializadas em Belo Horizonte.', '405'),  -- 0002/25: 800,00
    (325, '2025-05-06', 3, 3, 12000000, 4, 'Curso de alfabetização na idade certa, em Juiz de Fora, de 20 a 22/05/2025, para a professora Mariana Costa Rezende.', '248'),  -- 0003/25: 1.200,00
    (425, '2025-08-21', 6, 5, 15000000, 7, 'Combustível para a motoniveladora e o caminhão basculante na recuperação das estradas vicinais.', '530'),  -- 0004/25: 1.500,00
    (525, '2025-10-02', 7, 6, 6000000, 9, 'Lanche das oficinas do Serviço de Convivência do CRAS.', '611'),  -- 0005/25: 600,00
    (625, '2025-11-25', 3, 8, 4000000, 3, 'Material pedagógico para a mostra cultural das escolas municipais.', '245'),  -- 0006/25: 400,00
    (126, '2026-01-20', 1, 1, 5000000, 1, 'Material de expediente para o início do exercício.', '118'),  -- 0001/26: 500,00
    (226, '2026-03-09', 4, 4, 9000000, 6, 'Transporte de pacientes para tratamento oncológico em Belo Horizonte.', '414'),  -- 0002/26: 900,00
    (326, '2026-05-14', 6, 5, 20000000, 8, 'Serviços de pedreiro e eletricista na reforma da creche do bairro Santa Rita.', '539'),  -- 0003/26: 2.000,00
    (426, '2026-09-01', 3, 3, 15000000, 4, 'Congresso estadual de educação infantil, em Belo Horizonte, de 4 a 6/11/2026.', '254'),  -- 0004/26: 1.500,00
    (526, '2026-11-03', 5, 4, 10000000, 6, 'Deslocamentos da equipe de vigilância em saúde a Belo Horizonte e Juiz de Fora.', '414'),  -- 0005/26: 1.000,00
    (626, '2026-11-12', 6, 2, 12000000, 7, 'Combustível para a frota de obras no mês de novembro.', '536'),  -- 0006/26: 1.200,00
    (726, '2026-11-19', 7, 6, 7000000, 9, 'Gêneros alimentícios para a confraternização de fim de ano dos grupos do CRAS.', '617'),  -- 0007/26: 700,00
    (826, '2026-12-02', 2, 1, 3000000, 1, 'Pequenos reparos nas instalações elétricas do almoxarifado.', '118'),  -- 0008/26: 300,00, authoriser since made inactive
    (926, '2026-12-07', 3, 8, 4500000, 3, 'Material para a formatura da educação infantil.', '251'),  -- 0009/26: 450,00
    (1026, '2026-12-11', 5, 4, 3500000, 5, 'Reposição de material de curativo na unidade básica do bairro Esplanada.', '410'),  -- 0010/26: 350,00
    (32824, '2024-11-05', 4, 2, 6000000, 6, 'Transporte de pacientes para hemodiálise em Juiz de Fora no mês de novembro.', '398'),  -- 0328/24: 600,00
    (32924, '2024-12-10', 1, 7, 3200000, 1, 'Material de limpeza para o mutirão de fim de ano, que não chegou a ser realizado.', '106');  -- 0329/24: 320,00, never opened

-- Advances: empenho typed as NNNNN/YY, stored without the slash.
-- Open while FECHAMENTO is NULL, deadline = withdrawal + the term of the type.
INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA, RETIRADA, FECHAR_EM, FECHAMENTO, DEVOLUCAO, DATADEV, ANULADO, OP) VALUES
    (11225, 125, '2025-02-12', '2025-02-17', '2025-03-19', '2025-03-17', 1733500, '2025-03-17', 0, 1532),  -- 00112/25 closed 2025-03-17, refund 173,35
    (18725, 225, '2025-03-20', '2025-03-24', '2025-03-29', '2025-03-28', 1165000, '2025-03-28', 0, 1874),  -- 00187/25 closed 2025-03-28, refund 116,50
    (30525, 325, '2025-05-08', '2025-05-12', '2025-07-11', '2025-07-08', 0, NULL, 0, 2210),  -- 00305/25 closed 2025-07-08, refund 0,00
    (64225, 425, '2025-08-25', '2025-08-27', '2025-09-26', '2025-09-24', 981500, '2025-09-24', 0, 3391),  -- 00642/25 closed 2025-09-24, refund 98,15
    (81925, 525, '2025-10-06', '2025-10-08', '2025-11-07', '2025-10-15', 6000000, '2025-10-15', 1, 3980),  -- 00819/25 closed 2025-10-15, refund 600,00, annulled
    (103325, 625, '2025-12-11', '2025-12-15', '2026-01-14', NULL, 0, NULL, 0, 4417),  -- 01033/25 open, spent 361,30 of 400,00 in 46 lines (a statement of two pages)
    (9826, 126, '2026-01-22', '2026-01-27', '2026-02-26', '2026-02-24', 1236000, '2026-02-24', 0, 215),  -- 00098/26 closed 2026-02-24, refund 123,60
    (21526, 226, '2026-03-11', '2026-03-16', '2026-03-21', '2026-03-20', 0, NULL, 0, 988),  -- 00215/26 closed 2026-03-20, refund 0,00
    (40726, 326, '2026-05-18', '2026-05-20', '2026-06-19', '2026-06-15', 3500000, '2026-06-15', 0, 1763),  -- 00407/26 closed 2026-06-15, refund 350,00
    (78326, 426, '2026-10-28', '2026-10-31', '2026-12-30', NULL, 0, NULL, 0, 3402),  -- 00783/26 open, spent 1.040,00 of 1.500,00
    (95126, 526, '2026-12-07', '2026-12-09', '2026-12-14', NULL, 0, NULL, 0, 4120),  -- 00951/26 open, spent 808,50 of 1.000,00
    (97826, 626, '2026-11-13', '2026-11-16', '2026-12-16', NULL, 0, NULL, 0, 3877),  -- 00978/26 open, spent 735,50 of 1.200,00
    (101226, 726, '2026-11-23', '2026-11-24', '2026-12-24', NULL, 0, NULL, 0, 3941),  -- 01012/26 open, overspent: 731,80 of 700,00
    (152324, 32824, '2024-11-07', '2024-11-08', '2024-11-13', '2024-11-29', 0, NULL, 0, 5120);  -- 01523/24 closed 2024-11-29, refund 0,00

-- Expense lines (suppliers in upper case without accents, as typed in the accounting page),
-- ID_VIAGEM names the trip whose costs the line carries, 0 for none
INSERT INTO PrestContas (SEQ, PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) VALUES
    (1, 11225, '2025-02-18', 'NF 4521', 'PAPELARIA CENTRAL LTDA', 864000, 0),
    (2, 11225, '2025-02-25', 'NF 1187', 'CASA DAS FERRAGENS VILAMORENA', 1429000, 0),
    (3, 11225, '2025-03-06', 'NF 3302', 'SUPERMERCADO BOM PRECO', 973500, 0),
    (4, 18725, '2025-03-24', 'NF 88213', 'AUTO POSTO TREVO LTDA', 2450000, 0),
    (5, 18725, '2025-03-25', 'NF 1290', 'HOTEL PRIMAVERA', 3200000, 0),
    (6, 18725, '2025-03-26', 'CF 5531', 'RESTAURANTE SABOR MINEIRO', 1185000, 0),
    (7, 30525, '2025-05-13', 'NF 2024', 'INSTITUTO MINEIRO DE CAPACITACAO', 9500000, 0),
    (8, 30525, '2025-05-20', 'NF 7731', 'AUTO POSTO TREVO LTDA', 1800000, 0),
    (9, 30525, '2025-05-21', 'CF 902', 'RESTAURANTE SABOR MINEIRO', 700000, 0),
    (10, 64225, '2025-08-28', 'NF 10234', 'AUTO POSTO TREVO LTDA', 4123000, 0),
    (11, 64225, '2025-09-04', 'NF 10388', 'AUTO POSTO TREVO LTDA', 3897500, 0),
    (12, 64225, '2025-09-12', 'NF 10542', 'POSTO SAO CRISTOVAO', 4012000, 0),
    (13, 64225, '2025-09-19', 'NF 10701', 'AUTO POSTO TREVO LTDA', 1986000, 0),
    (14, 103325, '2025-12-16', 'NF 6610', 'PAPELARIA CENTRAL LTDA', 1328000, 0),
    (15, 103325, '2026-01-08', 'NF 231', 'ELETRICA LUZ E FORCA', 745000, 0),
    (16, 9826, '2026-01-28', 'NF 5120', 'PAPELARIA CENTRAL LTDA', 1205000, 0),
    (17, 9826, '2026-02-10', 'NF 1402', 'CASA DAS FERRAGENS VILAMORENA', 2100000, 0),
    (18, 9826, '2026-02-19', 'NF 3788', 'SUPERMERCADO BOM PRECO', 459000, 0),
    (19, 21526, '2026-03-16', 'NF 90122', 'AUTO POSTO TREVO LTDA', 2600000, 0),
    (20, 21526, '2026-03-17', 'NF 1544', 'HOTEL PRIMAVERA', 4800000, 0),
    (21, 21526, '2026-03-18', 'CF 6120', 'RESTAURANTE SABOR MINEIRO', 1600000, 0),
    (22, 40726, '2026-05-25', 'RPA 018', 'ANTONIO CARLOS DE SOUZA', 6500000, 0),
    (23, 40726, '2026-06-02', 'RPA 021', 'MARCOS VINICIUS PEREIRA', 4800000, 0),
    (24, 40726, '2026-06-10', 'RPA 025', 'ANTONIO CARLOS DE SOUZA', 5200000, 0),
    (25, 78326, '2026-11-03', 'NF 3110', 'INSTITUTO MINEIRO DE CAPACITACAO', 8900000, 0),
    (26, 78326, '2026-11-04', 'NF 8820', 'AUTO POSTO TREVO LTDA', 1500000, 0),
    (27, 95126, '2026-12-09', 'NF 91533', 'AUTO POSTO TREVO LTDA', 2800000, 1),
    (28, 95126, '2026-12-09', 'NF 2210', 'HOTEL CONFIANCA', 2400000, 1),
    (29, 95126, '2026-12-10', 'CF 7702', 'RESTAURANTE PANORAMA', 960000, 1),
    (30, 95126, '2026-12-11', 'NF 91720', 'AUTO POSTO TREVO LTDA', 1500000, 2),
    (31, 95126, '2026-12-11', 'CF 7815', 'LANCHONETE ESTRADA REAL', 425000, 2),
    (32, 97826, '2026-11-18', 'NF 11802', 'AUTO POSTO TREVO LTDA', 3804000, 0),
    (33, 97826, '2026-11-27', 'NF 11955', 'POSTO SAO CRISTOVAO', 3551000, 0),
    (34, 101226, '2026-11-25', 'NF 4410', 'SUPERMERCADO BOM PRECO', 2156000, 0),
    (35, 152324, '2024-11-08', 'NF 77410', 'AUTO POSTO TREVO LTDA', 3500000, 0),
    (36, 152324, '2024-11-12', 'NF 77892', 'AUTO POSTO TREVO LTDA', 2500000, 0),
    (37, 101226, '2026-12-02', 'NF 4598', 'SUPERMERCADO BOM PRECO', 2689000, 0),
    (38, 101226, '2026-12-09', 'NF 1733', 'PADARIA PAO DOURADO', 2473000, 0);

-- Small purchases of the school show of 01033/25: 44 receipts of 3,50 from
-- 16/12/2025 to 13/01/2026, within its deadline
INSERT INTO PrestContas (SEQ, PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM)
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 43)
SELECT 39 + i, 103325, date('2025-12-16', '+' || (i * 28 / 43) || ' days'), 'CF ' || (8100 + i),
       CASE i % 3 WHEN 0 THEN 'PAPELARIA CENTRAL LTDA' WHEN 1 THEN 'LIVRARIA E PAPELARIA ESCOLAR'
                  ELSE 'BAZAR SAO JOSE' END,
       35000, 0
FROM n;

-- Cities with their distance in km from Vilamorena
INSERT INTO Cidades (id, nome, uf, distancia) VALUES
    (1, 'Belo Horizonte', 'MG', 320),
    (2, 'Juiz de Fora', 'MG', 180),
    (3, 'Uberlândia', 'MG', 560),
    (4, 'Barbacena', 'MG', 95),
    (5, 'São João del-Rei', 'MG', 130),
    (6, 'Conselheiro Lafaiete', 'MG', 110),
    (7, 'São Paulo', 'SP', 590),
    (8, 'Campinas', 'SP', 520),
    (9, 'Rio de Janeiro', 'RJ', 340),
    (10, 'Petrópolis', 'RJ', 270),
    (11, 'Vitória', 'ES', 610),
    (12, 'Governador Valadares', 'MG', 410),
    (13, 'Santos', 'SP', 660),
    (14, 'Niterói', 'RJ', 350),
    (15, 'Guarapari', 'ES', 640),
    (16, 'Brasília', 'DF', 1050);

-- Trips of the advance 00951/26 of the health team, their costs are the expense lines with ID_VIAGEM 1 and 2
INSERT INTO Viagem (ITEM, PROCESSO, PLANILHA, ORGAO, DATA_SAIDA, DATA_CHEGADA, UF, DESTINO, LOCALIDADE, DISTANCIA, VEICULO, PLACA, HSAIDA, HCHEGADA, MOTORISTA, PARTICIPANTES, MOTIVO, OBS) VALUES
    (1, 95126, 1, 'Secretaria Municipal de Saúde', '2026-12-09', '2026-12-10', 'MG', 'Belo Horizonte', 'Superintendência Regional de Saúde - Cidade Administrativa', 320, 'VW Gol 1.6', 'QNB-4F21', '07:00', '19:30', 'João Batista Rocha', 'Luiz Fernando Almeida - Enfermeiro / Patrícia Gomes Ribeiro - Diretora do Fundo Municipal de Saúde', 'Entrega da documentação do programa estadual de imunização e reunião técnica.', 'Pernoite em Belo Horizonte.'),
    (2, 95126, 2, 'Secretaria Municipal de Saúde', '2026-12-11', '2026-12-11', 'MG', 'Juiz de Fora', 'Hospital Regional - setor de regulação', 180, 'Fiat Doblò', 'RHK-7C05', '06:30', '18:00', 'João Batista Rocha', 'Luiz Fernando Almeida - Enfermeiro', 'Acompanhamento de paciente em consulta especializada.', NULL);

-- A trip of the advance 00783/26 of the congress in Belo Horizonte, whose costs have not been entered yet
INSERT INTO Viagem (ITEM, PROCESSO, PLANILHA, ORGAO, DATA_SAIDA, DATA_CHEGADA, UF, DESTINO, LOCALIDADE, DISTANCIA, VEICULO, PLACA, HSAIDA, HCHEGADA, MOTORISTA, PARTICIPANTES, MOTIVO, OBS) VALUES
    (3, 78326, 1, 'Secretaria Municipal de Educação', '2026-11-04', '2026-11-06', 'MG', 'Belo Horizonte', 'Expominas - Congresso Estadual de Educação Infantil', 320, 'Fiat Cronos', 'QOP-8D14', '05:30', '21:00', 'João Batista Rocha', 'Mariana Costa Rezende - Professora / Renata Oliveira Campos - Coordenadora Pedagógica', 'Participação no congresso estadual de educação infantil.', 'Hospedagem paga pela organização do congresso.');

-- Transport sheets of the advance 00978/26 of the works fleet: sheets 1 and 2 with
-- the fuel that its accounting holds (lines 0032 and 0033), sheet 3 whose lines
-- are not entered yet
INSERT INTO IdentificaTransp (ITEM, PLANILHA, PROCESSO, DATA, DESTINO, LOCALIDADE, "VEÍCULO", PLACA, HSAIDA, HCHEGADA, MOTORISTA, ACOMPANHANTE, OBS, MOTIVO) VALUES
    (1, 1, 97826, '2026-11-18', 'Vilamorena - zona rural', 'Estradas vicinais da região do Córrego Fundo', 'Caminhão basculante MB 1718', 'HMT-2J47', 45210, 45388, 'Sebastião Moreira Dias', 'Pedro Lopes - Operador de máquinas', NULL, 'Recuperação das estradas vicinais após as chuvas.'),
    (2, 2, 97826, '2026-11-27', 'Vilamorena - zona rural', 'Estrada do Pinhal e ponte do Ribeirão Claro', 'Caminhão basculante MB 1718', 'HMT-2J47', 45388, 45603, 'Sebastião Moreira Dias', 'Pedro Lopes - Operador de máquinas / Carlos Henrique Souza - Encarregado de obras', 'Três viagens de cascalho da jazida do Pinhal.', 'Transporte de cascalho para a recuperação da Estrada do Pinhal.'),
    (3, 3, 97826, '2026-12-04', 'Barbacena', 'Concessionária Mercedes-Benz - oficina', 'Caminhão basculante MB 1718', 'HMT-2J47', 45603, 45795, 'Sebastião Moreira Dias', NULL, NULL, 'Revisão dos 45.000 km do caminhão basculante na concessionária.');
INSERT INTO ItensTransp (IDENTIFICA, IDENT_TRANSP, DATADOC, RAZAO, DOCUMENTO, VALOR) VALUES
    (1, 1, '2026-11-18', 'AUTO POSTO TREVO LTDA', 'NF 11802', 3804000),
    (2, 2, '2026-11-27', 'POSTO SAO CRISTOVAO', 'NF 11955', 3551000);

-- Stand-alone requisitions (printed only, never a process)
INSERT INTO ReqAvulso (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE, JUSTIFICATIVA, FICHA) VALUES
    (1, '2026-10-05', 6, 5, 3500000, 8, 'Serviço de capina no entorno do cemitério municipal.', '539'),
    (2, '2026-11-26', 4, 4, 2000000, 5, 'Material de curativo para a campanha de vacinação na zona rural.', '410');

-- Goods requisitions, the newest last (the window shows the highest ITEM first)
INSERT INTO Produtos (ITEM, DATA, REQUISITANTE, LOCAL, JUSTIFICATIVA, PRODUTO1, QUANT1, PRODUTO2, QUANT2, PRODUTO3, QUANT3) VALUES
    (1, '2026-11-30', 'Ana Paula Ferreira Lima', 'Almoxarifado central', 'Reposição do estoque de expediente.', 'Papel sulfite A4, resma com 500 folhas', '40', 'Caneta esferográfica azul, caixa com 50', '6', 'Grampeador de mesa', '4');
INSERT INTO Produtos (ITEM, DATA, REQUISITANTE, LOCAL, JUSTIFICATIVA, PRODUTO1, QUANT1, PRODUTO2, QUANT2, PRODUTO3, QUANT3, PRODUTO4, QUANT4, PRODUTO5, QUANT5, PRODUTO6, QUANT6) VALUES
    (2, '2026-12-03', 'Marcos Vinícius Teixeira', 'Escola Municipal Dona Olímpia', 'Material de limpeza para o retorno das aulas do período integral, conforme relação da direção.', 'Detergente neutro, frasco de 500 ml', '48', 'Desinfetante de uso geral, galão de 5 litros', '12', 'Pano de chão alvejado', '30', 'Saco de lixo 100 litros, pacote com 100', '10', 'Luva de borracha tamanho M, par', '24', 'Vassoura de pelo sintético com cabo', '8');
INSERT INTO Produtos (ITEM, DATA, REQUISITANTE, LOCAL, JUSTIFICATIVA, PRODUTO1, QUANT1, PRODUTO2, QUANT2) VALUES
    (3, '2026-12-09', 'Patrícia Gomes Ribeiro', 'Unidade Básica de Saúde do Centro', 'Curativos da sala de procedimentos.', 'Gaze estéril 7,5 x 7,5 cm, pacote com 10', '200', 'Esparadrapo impermeável 10 cm x 4,5 m', '15');

-- Services requisitions
INSERT INTO Servicos (ITEM, DATA, REQUISITANTE, LOCAL, JUSTIFICATIVA, SERVICOS) VALUES
    (1, '2026-12-01', 'Sebastião Moreira Dias', 'Garagem municipal', 'Manutenção preventiva da frota.', 'Revisão do sistema de freios do caminhão basculante HMT-2J47.
Troca de óleo e filtros da motoniveladora.');
INSERT INTO Servicos (ITEM, DATA, REQUISITANTE, LOCAL, JUSTIFICATIVA, SERVICOS) VALUES
    (2, '2026-12-07', 'Marcos Vinícius Teixeira', 'Escola Municipal Dona Olímpia', 'Infiltração no forro das salas 3 e 4 depois das chuvas de novembro; as aulas dessas salas estão sendo dadas no refeitório.', 'Revisão completa do telhado do bloco B: troca das telhas quebradas, limpeza das calhas e dos condutores e vedação dos rufos junto à caixa d''água.

Reparo do forro de PVC das salas 3 e 4, com a troca das placas manchadas e a pintura das paredes atingidas pela umidade.

Os serviços devem ser feitos aos sábados ou no recesso escolar, para não interromper as aulas.');
