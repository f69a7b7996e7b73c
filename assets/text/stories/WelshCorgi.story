left Mayor = MC
right Loaf = WelshCorgi

[WelshCorgiLv1]
Loaf: Sergeant Loaf, Herding Corps, reporting! Where is the flock? | 충성! 양몰이 부대 식빵 반장입니다! 양 떼는 어디 있습니까!
Mayor: We have one sheep. She's a wizard. | 양은 한 분 계세요. 마법사고요.
Loaf: One is not a flock! I cannot round up one! She is already together! | 한 마리는 떼가 아닙니다! 이미 모여 있어서 몰 수가 없습니다!
Mayor: At ease, Sergeant. You may sit. | 쉬어요, 반장님. 앉으셔도 돼요.
Loaf: I am standing! These are the legs I was issued! | 앉은 게 아니라 선 겁니다! 보급받은 다리가 이겁니다!
Loaf: Proceeding to patrol the stalls! Hup, hup, hup, hup, hup, hup! | 노점 순찰 가겠습니다! 하낫, 둘, 셋, 넷, 다섯, 여섯!

[WelshCorgiLv4]
Loaf: Report! Herded today: nine melons, four benches, one picnic! | 보고! 금일 몰이 실적은 수박 아홉, 벤치 넷, 소풍객 한 팀!
Mayor: The picnic has complained. They're in the tool shed. | 소풍객들이 항의했어요. 창고에 갇혀 계신대요.
Loaf: All present and correct! | 전원 이상 없습니다!
? Folk like to wander, Sergeant. | 다들 돌아다니는 걸 좋아해요.
? Please let the picnic out. | 소풍객은 풀어 주세요.
Loaf: Understood. It is only that the farm put up a fence, and then I was surplus. | 알겠습니다. 목장에 울타리가 생긴 뒤로 할 일이 없어서 그만.
Loaf: Replaced by a plank. Permission to droop ears! Thank you! Droop complete! | 널빤지에 밀렸습니다. 귀를 내려도 되겠습니까! 감사합니다! 귀 내림 완료!

[WelshCorgiLv7]
Mayor: Sergeant! The nursery outing is lost in the fog. Twelve chicks! | 반장님! 소풍 나온 병아리 열두 마리가 안개 속에 흩어졌어요!
Loaf: I have been told not to round up civilians! | 민간인은 몰지 말라고 하셨습니다!
Mayor: I'm un-telling you. Nobody can see a thing above knee height. | 그 말 취소예요. 무릎 위로는 아무것도 안 보여요.
Loaf: Below knee height it is perfectly clear! I was BUILT for this! | 무릎 아래는 아주 잘 보입니다! 이날을 위한 다리였습니다!
Loaf: Left flank! Come by! Out of that bucket, private! Ten, eleven... | 좌로 돌아! 이쪽으로! 양동이에서 나와, 훈련병! 열, 열하나...
Mayor: And the twelfth? | 열두 번째는요?
Loaf: Asleep on my rear, Mayor. It mistook me for bread. I shall not move until dawn. | 제 엉덩이에서 잡니다. 식빵인 줄 안 모양입니다. 부동자세 유지!

[WelshCorgiLv10]
Loaf: Evening report! Bear, in bed! Duck, on pond! Squirrel, pointed towards home! | 저녁 점호! 곰 취침! 오리 연못! 다람쥐는 집 방향으로 돌려놓음!
Mayor: And nobody in the tool shed? | 창고에 갇힌 분은 없고요?
Loaf: Negative! I let them wander, and check that they all get back. A fence can't do that! | 없습니다! 맘껏 다니게 두고 귀가만 챙깁니다. 울타리는 못 합니다!
Loaf: Biggest flock in the Corps. But there is one stray, out late every night. | 부대 최대의 양 떼입니다. 다만 밤마다 낙오자가 하나 있습니다.
? Who is it? I'll have a word. | 누군데요? 제가 타이를게요.
? Why are you circling me? | 왜 제 주위를 빙빙 도세요?
Loaf: Ringed tail! Gold sash! Looks after everyone and forgets to go home! | 줄무늬 꼬리! 금빛 띠! 남들 챙기느라 퇴근을 잊는 자!
Mayor: I've only a few more papers to... ow, my heels! All right, I'm going! | 서류 몇 장만 더... 아야, 뒤꿈치! 알았어요, 갈게요!
Loaf: Mayor, home. Flock complete. Good night, everybody. | 촌장님 귀가. 전원 집합 완료. 모두 안녕히 주무십시오.
